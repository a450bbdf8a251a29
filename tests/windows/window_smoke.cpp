// Opens the program's two windows on the Win32 backend, fills the lists, the page selector and
// the status line as the handlers would, and writes what the screen shows of each window to a
// PNG file; clicks the number list as a user would and checks what it raised against the
// click contract (ui/backend/views.h); then ends the program through the window layer's
// shutdown. Run under Wine on a
// virtual display to look at the windows without a Windows machine:
//
//   smsdock-window-smoke.exe MAIN.png POPUP.png
//
// Exit code 0 when both pictures were written, the clipboard kept a Chinese text whole and the
// list raised exactly the events of the contract.

#include <windows.h>

#include <commctrl.h>
#include <wincodec.h>

#include <climits>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/windows.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "text/code_page.h"
#include "text/gbk_literal.h"
#include "ui/clipboard.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/message_box.h"
#include "ui/properties.h"
#include "ui/threads.h"
#include "ui/win32/handles.h"

namespace {

using namespace smsdock;
using win32::ComPtr;

// What the program is to do, from its arguments; read by the handlers on the window thread.
struct Smoke {
    std::wstring mainPicture;
    std::wstring popupPicture;
    int ticks = 0;
    bool failed = false;
    // The number list's events as they came, each with the row selected then: "click 1".
    std::vector<std::string> seen;
};

// The screen's pixels where the window is, as a PNG file.
bool WriteWindowPicture(HWND window, const std::wstring& path) {
    RECT place{};
    if (!window || !GetWindowRect(window, &place)) return false;
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    win32::WindowDc screen(nullptr);
    win32::MemoryDc copy(screen.get());
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    win32::BitmapHandle bitmap(
        CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return false;
    {
        win32::SelectedObject selected(copy.get(), bitmap.get());
        BitBlt(copy.get(), 0, 0, width, height, screen.get(), place.left, place.top, SRCCOPY);
    }
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    const auto stride = static_cast<UINT>(width * 4);
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(factory.Out()))) &&
           SUCCEEDED(factory->CreateStream(stream.Out())) &&
           SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) &&
           SUCCEEDED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Out(), nullptr)) &&
           SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
           SUCCEEDED(frame->SetPixelFormat(&format)) &&
           SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), stride, stride * height,
                                        static_cast<BYTE*>(bits))) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

HWND FindProgramWindow(const wchar_t* caption) {
    return FindWindowW(L"SmsDock.Window", caption);
}

std::wstring CaptionOf(const WindowDescription& description) {
    const Text gbk = Gbk(description.caption);
    const std::u16string units = GbkToUtf16String(gbk);
    return std::wstring(units.begin(), units.end());
}

void FillMainWindow(Smoke& smoke) {
    const std::string_view main = kMainWindow;
    AppendRows(main, kNumberList,
               {{Gbk("1"), Gbk(" 17012345678 "), Gbk("在线")},
                {Gbk("2"), Gbk(" 16598765432 "), Gbk("在线")},
                {Gbk("3"), Gbk(" 13800138000 "), Gbk("已满")}});
    AppendRows(main, kMessageList,
               {{Gbk("1"), Gbk("【某某】您的验证码是 482913，5分钟内有效。"), Gbk("2分钟前")},
                {Gbk("2"), Gbk("Your code is 7731"), Gbk("10分钟前")}});
    SetRowMarks(main, kMessageList, 0,
                {.marked = false,
                 .toolTip = Gbk("验证码 482913"),
                 .emphasisColumn = 1,
                 .emphasisStart = static_cast<int>(Gbk("【某某】您的验证码是 ").size()),
                 .emphasisLength = 6});
    SetRowMarks(main, kNumberList, 1, {.marked = true});
    for (int page = 1; page <= 3; ++page)
        AddItem(main, kPageSelector, Gbk(std::to_string(page)), page);
    SetCurrentSelection(main, kPageSelector, 0);
    SetCaption(main, kStatusLine, Gbk("已复制号码：17012345678"));
    SetTextColour(main, kStatusLine, Rgb(0, 128, 255));

    // The clipboard keeps a Chinese text whole, through CF_TEXT in GBK and back as Unicode.
    const Text copied = Gbk("验证码：482913");
    Bytes block(copied.view().begin(), copied.view().end());
    block.push_back(0);
    PutClipboardAnsiText(block);
    if (Utf16ToText(ClipboardUnicodeText(), kCodePageGbk) != copied) smoke.failed = true;
}

// The number list (the report list nearest the top of the main window) and a row's middle on
// the screen.
HWND NumberList(HWND main) {
    HWND found = nullptr;
    LONG top = LONG_MAX;
    for (HWND child = FindWindowExW(main, nullptr, WC_LISTVIEWW, nullptr); child;
         child = FindWindowExW(main, child, WC_LISTVIEWW, nullptr)) {
        RECT place{};
        GetWindowRect(child, &place);
        if (place.top < top) {
            top = place.top;
            found = child;
        }
    }
    return found;
}

POINT RowMiddle(HWND list, int row) {
    RECT cells{};
    cells.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&cells));
    POINT middle{(cells.left + cells.right) / 4, (cells.top + cells.bottom) / 2};
    ClientToScreen(list, &middle);
    return middle;
}

// Presses and releases mouse buttons at a point of the screen, as the user would.
void Press(POINT at, std::initializer_list<DWORD> buttons) {
    std::vector<INPUT> inputs;
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs.push_back(move);
    for (const DWORD button : buttons) {
        INPUT press{};
        press.type = INPUT_MOUSE;
        press.mi.dwFlags = button;
        inputs.push_back(press);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Record(Smoke& smoke, std::string_view event) {
    smoke.seen.push_back(std::string(event) + " " +
                         std::to_string(SelectedRow(kMainWindow, kNumberList)));
}

// What the list raised since the last check, against what the click contract says.
void Expect(Smoke& smoke, const std::vector<std::string>& expected, std::string_view what) {
    if (smoke.seen != expected) {
        std::string got;
        for (const std::string& event : smoke.seen)
            got += " [" + event + "]";
        std::fprintf(stderr, "%.*s: the list raised%s\n", static_cast<int>(what.size()),
                     what.data(), got.empty() ? " nothing" : got.c_str());
        smoke.failed = true;
    }
    smoke.seen.clear();
}

void OnTick(Smoke& smoke) {
    ++smoke.ticks;
    HWND main = FindProgramWindow(CaptionOf(MainWindowDescription()).c_str());
    HWND list = NumberList(main);
    if (smoke.ticks == 2) {
        SetForegroundWindow(main);
        Press(RowMiddle(list, 1), {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    } else if (smoke.ticks == 4) {
        // A click after the release, with the clicked row selected.
        Expect(smoke, {"click 1"}, "a left click on row 1");
        Press(RowMiddle(list, 2), {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
    } else if (smoke.ticks == 6) {
        // The right press selects its row and asks for the menu; no click.
        Expect(smoke, {"menu 2"}, "a right click on row 2");
        Press(RowMiddle(list, 0),
              {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    } else if (smoke.ticks == 8) {
        // The first click, then the double click on the second press; its release raises nothing.
        Expect(smoke, {"click 0", "double 0"}, "a double click on row 0");
    }
    if (smoke.ticks == 9) {
        // A box that a worker shows blocks the worker alone: the window thread keeps ticking
        // while it is open, and the shutdown closes it.
        StartWorkerThread(
            [] { ShowMessage(Gbk("来自工作线程的消息"), kMbOk | kMbIconInformation); });
        if (!WriteWindowPicture(FindProgramWindow(CaptionOf(MainWindowDescription()).c_str()),
                                smoke.mainPicture))
            smoke.failed = true;
        LoadWindow(kUpdatePopup);
    } else if (smoke.ticks == 14) {
        if (!WriteWindowPicture(FindProgramWindow(CaptionOf(UpdatePopupDescription()).c_str()),
                                smoke.popupPicture))
            smoke.failed = true;
        EndProgram(smoke.failed ? 1 : 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    auto smoke = std::make_shared<Smoke>();
    // The arguments reach the program in the ANSI code page; these are plain ASCII paths.
    smoke->mainPicture = std::wstring(argv[1], argv[1] + std::string_view(argv[1]).size());
    smoke->popupPicture = std::wstring(argv[2], argv[2] + std::string_view(argv[2]).size());
    RunWindowLayerProgram(argc, argv, [smoke] {
        InitialiseWindowLayer();
        RegisterWindow(MainWindowDescription(),
                       {{"", Event::Created, [smoke](const EventArgs&) { FillMainWindow(*smoke); }},
                        {std::string(kRecolourTimer), Event::Tick,
                         [smoke](const EventArgs&) { OnTick(*smoke); }},
                        {std::string(kNumberList), Event::Clicked,
                         [smoke](const EventArgs&) { Record(*smoke, "click"); }},
                        {std::string(kNumberList), Event::DoubleClicked,
                         [smoke](const EventArgs&) { Record(*smoke, "double"); }},
                        {std::string(kNumberList), Event::MenuRequested,
                         [smoke](const EventArgs&) { Record(*smoke, "menu"); }}});
        RegisterWindow(UpdatePopupDescription(), {});
        LoadStartWindow(kMainWindow);
        return RunMessageLoop();
    });
}
