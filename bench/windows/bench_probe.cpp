// smsdock-bench-probe.exe: starts smsdock.exe, watches and drives its main window from outside
// as a user would, and reads the peak working set of its process. The Windows side of
// bench/windows.sh, beside smsdock-bench-start on Linux.
//
//   smsdock-bench-probe.exe listed SMSDOCK.exe [ROWS]
//       ends once the number list holds ROWS rows (default 20) with every cell of the last one
//   smsdock-bench-probe.exe session SMSDOCK.exe [PAGES] [MESSAGES] [HOLD_FILE]
//       after the first listing, chooses pages 1 to PAGES in the page selector and presses the
//       fetch button for each, then double-clicks the first MESSAGES numbers with the mouse
//       (default 10 and 10), waiting for each page's rows
//   smsdock-bench-probe.exe blank [HOLD_FILE]
//       shows an empty window of its own instead, for the cost of a window under Wine alone
//
// Prints the milestone, the milliseconds since the program was started and the peak working
// set of its process in KiB (GetProcessMemoryInfo). With HOLD_FILE it then waits until that
// file exists before closing the window, so that the caller can read the process's counters
// from the other side. Then closes the main window and waits for the program to end. Exit code
// 0 at the milestone, 1 on a failure or when a step takes more than a minute (a line on
// stderr), 2 for a bad command line.

#include <windows.h>

#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/branding.h"
#include "tests/windows/remote_list_view.h"

namespace {

using namespace smsdock::remote;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "smsdock-bench-probe: %s\n", what);
    std::fflush(stderr);
    std::exit(1);
}

// Asks `ready` every 5 ms, handling this thread's own window messages meanwhile, until it
// holds; fails with `what` after a minute.
template <typename Ready>
void Await(const char* what, Ready ready) {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!ready()) {
        if (Clock::now() > deadline) Fail(what);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Hold(const wchar_t* file) {
    if (!file) return;
    Await("the hold file did not appear",
          [file] { return GetFileAttributesW(file) != INVALID_FILE_ATTRIBUTES; });
}

void Report(const char* milestone, double milliseconds, HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters))
        Fail("cannot read the program's memory counters");
    std::printf("%s %.1f ms since start, peak working set %zu KiB\n", milestone, milliseconds,
                static_cast<std::size_t>(counters.PeakWorkingSetSize / 1024));
    std::fflush(stdout);
}

// smsdock.exe, started by this program and ended with it at the latest.
class Program {
  public:
    explicit Program(const std::wstring& path) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + path + L"\"";
        start_ = Clock::now();
        if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &info_))
            Fail("cannot start the program");
        CloseHandle(info_.hThread);
    }
    ~Program() {
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HANDLE Process() const { return info_.hProcess; }
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

    // The main window, once the program has made it with its controls.
    HWND MainWindow() const {
        const std::wstring caption = Wide(smsdock::branding::kMainWindowCaption);
        for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, caption.c_str()); window;
             window = FindWindowExW(nullptr, window, nullptr, caption.c_str())) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == info_.dwProcessId) return window;
        }
        return nullptr;
    }

    // Closes the main window as its close box does and waits for the program to end.
    void Close(HWND window) const {
        PostMessageW(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(info_.hProcess, 60'000) != WAIT_OBJECT_0)
            Fail("the program still runs a minute after its window closed");
        DWORD status = 1;
        GetExitCodeProcess(info_.hProcess, &status);
        if (status != 0) Fail("the program ended with a failure after its window closed");
    }

  private:
    PROCESS_INFORMATION info_{};
    Clock::time_point start_;
};

// The controls of the main window that a session uses, found by what they show.
class MainWindow {
  public:
    MainWindow(const Program& program, HWND window) : window_(window), buffer_(program.Process()) {
        if (!buffer_) Fail("cannot make a buffer in the program");
    }

    // Whether the controls are there yet.
    bool Find() {
        numbers_ = ListWithColumn(window_, buffer_, 1, L"电话号码");
        messages_ = ListWithColumn(window_, buffer_, 1, L"最近的短信内容");
        const auto boxes = ChildrenOfClass(window_, L"ComboBox");
        selector_ = boxes.size() == 1 ? boxes.front() : nullptr;
        fetch_ = nullptr;
        for (HWND button : ChildrenOfClass(window_, L"Button")) {
            wchar_t text[32]{};
            GetWindowTextW(button, text, 32);
            if (std::wstring(text) == L"获取号码") fetch_ = button;
        }
        return numbers_ && messages_ && selector_ && fetch_;
    }

    int Rows(HWND list) const {
        return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    }

    // Whether the number list holds at least `rows` rows and the last of them has every cell.
    bool Listed(int rows) const {
        const int n = Rows(numbers_);
        return n >= rows && n > 0 && !CellText(numbers_, buffer_, n - 1, 2).empty();
    }

    std::wstring FirstNumber() const { return CellText(numbers_, buffer_, 0, 1); }

    // What tells one number's messages from another's: the count and the first row.
    std::wstring MessagesShown() const {
        const int n = Rows(messages_);
        if (n == 0) return {};
        return std::to_wstring(n) + L"|" + CellText(messages_, buffer_, 0, 1) + L"|" +
               CellText(messages_, buffer_, 0, 2);
    }

    // Chooses the page's item in the selector as a click in its drop-down does, then presses
    // the fetch button; the button's handler lists the page before the click returns.
    void FetchPage(int index) const {
        SendMessageW(selector_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(GetParent(selector_), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(selector_), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(selector_));
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(fetch_, BM_CLICK, 0, 0, SMTO_NORMAL, 60'000, &answer))
            Fail("the fetch button did not answer within a minute");
    }

    int Pages() const { return static_cast<int>(SendMessageW(selector_, CB_GETCOUNT, 0, 0)); }

    // Double-clicks the number of the row with the mouse, after scrolling it into view.
    void DoubleClickNumber(int row) const {
        SendMessageW(numbers_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
        const RECT cell = CellRect(numbers_, buffer_, row, 1);
        if (cell.bottom <= cell.top) Fail("cannot find the number's cell");
        POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        ClientToScreen(numbers_, &at);
        if (!SetCursorPos(at.x, at.y)) Fail("cannot move the mouse to the number");
        INPUT clicks[4]{};
        for (int i = 0; i < 4; ++i) {
            clicks[i].type = INPUT_MOUSE;
            clicks[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        }
        if (SendInput(4, clicks, sizeof(INPUT)) != 4) Fail("cannot send the double-click");
    }

    int SelectedNumber() const {
        return static_cast<int>(
            SendMessageW(numbers_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }

  private:
    HWND window_;
    RemoteBuffer buffer_;
    HWND numbers_ = nullptr;
    HWND messages_ = nullptr;
    HWND selector_ = nullptr;
    HWND fetch_ = nullptr;
};

HWND AwaitMainWindow(const Program& program) {
    HWND window = nullptr;
    Await("no main window within a minute", [&] { return (window = program.MainWindow()); });
    return window;
}

int RunListed(const std::wstring& path, int rows) {
    const Program program(path);
    HWND window = AwaitMainWindow(program);
    MainWindow main(program, window);
    Await("no number list within a minute", [&] { return main.Find(); });
    Await("the first page was not listed within a minute", [&] { return main.Listed(rows); });
    Report("listed", program.Milliseconds(), program.Process());
    program.Close(window);
    return 0;
}

int RunSession(const std::wstring& path, int pages, int messages, const wchar_t* holdFile) {
    const Program program(path);
    HWND window = AwaitMainWindow(program);
    MainWindow main(program, window);
    Await("no number list within a minute", [&] { return main.Find(); });
    Await("the first page was not listed within a minute", [&] { return main.Listed(1); });
    // The start-up routine fills the page selector after the list is shown.
    Await("the page selector did not offer the pages within a minute",
          [&] { return main.Pages() >= pages; });

    std::wstring before = main.FirstNumber();
    for (int j = 0; j < pages; ++j) {
        main.FetchPage(j);
        // Page 1 is the page the start listed; every other page shows other numbers.
        Await("a page was not listed within a minute",
              [&] { return main.Listed(1) && (j == 0 || main.FirstNumber() != before); });
        before = main.FirstNumber();
    }
    for (int r = 0; r < messages; ++r) {
        const std::wstring shown = main.MessagesShown();
        main.DoubleClickNumber(r);
        Await("a number's messages were not listed within a minute", [&] {
            const std::wstring now = main.MessagesShown();
            return main.SelectedNumber() == r && !now.empty() && now != shown;
        });
    }
    Report("session", program.Milliseconds(), program.Process());
    Hold(holdFile);
    program.Close(window);
    return 0;
}

int RunBlank(const wchar_t* holdFile) {
    const auto start = Clock::now();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"SmsDockBenchBlank";
    if (!RegisterClassW(&windowClass)) Fail("cannot register the window class");
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"blank", WS_OVERLAPPEDWINDOW, 50,
                                  50, 624, 789, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) Fail("cannot make the window");
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    // A second of messages, as a window that has come up and been painted.
    Await("", [&] { return Clock::now() - start > std::chrono::seconds(1); });
    Report("blank", std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
           GetCurrentProcess());
    Hold(holdFile);
    DestroyWindow(window);
    return 0;
}

int Number(int argc, wchar_t** argv, int index, int fallback) {
    return argc > index ? _wtoi(argv[index]) : fallback;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    if (command == L"listed" && argc >= 3 && argc <= 4)
        return RunListed(argv[2], Number(argc, argv, 3, 20));
    if (command == L"session" && argc >= 3 && argc <= 6)
        return RunSession(argv[2], Number(argc, argv, 3, 10), Number(argc, argv, 4, 10),
                          argc > 5 ? argv[5] : nullptr);
    if (command == L"blank" && argc <= 3) return RunBlank(argc > 2 ? argv[2] : nullptr);
    std::fprintf(stderr,
                 "usage: smsdock-bench-probe.exe listed SMSDOCK.exe [ROWS]\n"
                 "       smsdock-bench-probe.exe session SMSDOCK.exe [PAGES] [MESSAGES] "
                 "[HOLD_FILE]\n"
                 "       smsdock-bench-probe.exe blank [HOLD_FILE]\n");
    return 2;
}
