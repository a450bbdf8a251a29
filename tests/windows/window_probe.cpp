// Looks at a running smsdock.exe from outside, as a screen reader or a test robot would: finds
// its main window by the caption and reads the number list's rows. Run in the same Wine prefix
// and on the same display as the program:
//
//   smsdock-window-probe.exe numbers   prints the number list's numbers, one a line
//   smsdock-window-probe.exe close     asks the main window to close, as its close box does
//
// Exit code 0 when it did that, 3 while there is no main window (yet), 1 on any other failure
// (a line on stderr).
//
// A list view answers LVM_GETCOLUMNW and LVM_GETITEMTEXTW by writing into the buffer the
// message names, and Windows does not carry these messages across processes: the buffers are
// made in the program's own memory (VirtualAllocEx) and read back from there.

#include <windows.h>

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/branding.h"

namespace {

std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

// Memory inside another process, for the structure and the text a message fills in.
class RemoteBuffer {
  public:
    RemoteBuffer(HANDLE process, std::size_t size)
        : process_(process),
          address_(
              VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
    ~RemoteBuffer() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    explicit operator bool() const { return address_ != nullptr; }
    char* At(std::size_t offset) const { return static_cast<char*>(address_) + offset; }
    bool Write(std::size_t offset, const void* bytes, std::size_t size) const {
        return WriteProcessMemory(process_, At(offset), bytes, size, nullptr);
    }
    bool Read(std::size_t offset, void* bytes, std::size_t size) const {
        return ReadProcessMemory(process_, At(offset), bytes, size, nullptr);
    }

  private:
    HANDLE process_;
    void* address_;
};

class ProcessHandle {
  public:
    explicit ProcessHandle(HWND window) {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        handle_ = OpenProcess(
            PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
            FALSE, id);
    }
    ~ProcessHandle() {
        if (handle_) CloseHandle(handle_);
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_ = nullptr;
};

constexpr std::size_t kTextChars = 512;
constexpr std::size_t kTextOffset = 1024;  // after the LVITEMW or LVCOLUMNW at offset 0
constexpr std::size_t kBufferSize = kTextOffset + kTextChars * sizeof(wchar_t);

std::wstring ReadText(const RemoteBuffer& buffer) {
    std::wstring text(kTextChars, L'\0');
    if (!buffer.Read(kTextOffset, text.data(), kTextChars * sizeof(wchar_t))) return {};
    text.resize(wcsnlen(text.c_str(), kTextChars));
    return text;
}

std::wstring ColumnTitle(HWND list, const RemoteBuffer& buffer, int column) {
    LVCOLUMNW query{};
    query.mask = LVCF_TEXT;
    query.pszText = reinterpret_cast<LPWSTR>(buffer.At(kTextOffset));
    query.cchTextMax = kTextChars;
    const wchar_t none = L'\0';
    if (!buffer.Write(0, &query, sizeof query) || !buffer.Write(kTextOffset, &none, sizeof none))
        return {};
    if (!SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(buffer.At(0))))
        return {};
    return ReadText(buffer);
}

std::wstring CellText(HWND list, const RemoteBuffer& buffer, int row, int column) {
    LVITEMW query{};
    query.iSubItem = column;
    query.pszText = reinterpret_cast<LPWSTR>(buffer.At(kTextOffset));
    query.cchTextMax = kTextChars;
    if (!buffer.Write(0, &query, sizeof query)) return {};
    const auto length =
        SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(buffer.At(0)));
    if (length <= 0) return {};
    return ReadText(buffer);
}

struct ListSearch {
    std::vector<HWND> lists;
};

BOOL CALLBACK CollectLists(HWND child, LPARAM found) {
    wchar_t className[64]{};
    GetClassNameW(child, className, 64);
    if (std::wstring(className) == WC_LISTVIEWW)
        reinterpret_cast<ListSearch*>(found)->lists.push_back(child);
    return TRUE;
}

int PrintNumbers(HWND window) {
    ProcessHandle process(window);
    if (!process.get()) {
        std::fprintf(stderr, "cannot open the program's process (%lu)\n", GetLastError());
        return 1;
    }
    RemoteBuffer buffer(process.get(), kBufferSize);
    if (!buffer) {
        std::fprintf(stderr, "cannot make a buffer in the program (%lu)\n", GetLastError());
        return 1;
    }
    ListSearch search;
    EnumChildWindows(window, &CollectLists, reinterpret_cast<LPARAM>(&search));
    // The number list is the list whose second column holds the numbers.
    const std::wstring numberColumn = L"电话号码";
    for (HWND list : search.lists) {
        if (ColumnTitle(list, buffer, 1) != numberColumn) continue;
        const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row)
            std::printf("%s\n", Utf8(CellText(list, buffer, row, 1)).c_str());
        return 0;
    }
    std::fprintf(stderr, "the main window has no list with a column \"电话号码\"\n");
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc == 2 ? argv[1] : L"";
    if (command != L"numbers" && command != L"close") {
        std::fprintf(stderr, "usage: smsdock-window-probe.exe numbers|close\n");
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n alone, as the test reads them
    HWND window = FindWindowW(nullptr, Wide(smsdock::branding::kMainWindowCaption).c_str());
    if (!window) return 3;
    if (command == L"close") return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    return PrintNumbers(window);
}
