#pragma once

// Reads the list views of another process's window from outside, as a screen reader or a test
// robot would (window_probe.cpp, bench/windows/bench_probe.cpp).
//
// A list view answers LVM_GETCOLUMNW, LVM_GETITEMTEXTW and LVM_GETSUBITEMRECT by writing into
// the buffer the message names, and Windows does not carry these messages across processes: the
// buffers are made in the program's own memory (VirtualAllocEx) and read back from there.

#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

namespace smsdock::remote {

inline std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

inline std::string Utf8(const std::wstring& wide) {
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
    static constexpr std::size_t kTextChars = 512;
    static constexpr std::size_t kTextOffset = 1024;  // after the structure at offset 0
    static constexpr std::size_t kSize = kTextOffset + kTextChars * sizeof(wchar_t);

    explicit RemoteBuffer(HANDLE process)
        : process_(process),
          address_(
              VirtualAllocEx(process, nullptr, kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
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
    std::wstring ReadText() const {
        std::wstring text(kTextChars, L'\0');
        if (!Read(kTextOffset, text.data(), kTextChars * sizeof(wchar_t))) return {};
        text.resize(wcsnlen(text.c_str(), kTextChars));
        return text;
    }

  private:
    HANDLE process_;
    void* address_;
};

// The process that owns a window, opened to read and write its memory and its counters.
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

inline std::wstring ColumnTitle(HWND list, const RemoteBuffer& buffer, int column) {
    LVCOLUMNW query{};
    query.mask = LVCF_TEXT;
    query.pszText = reinterpret_cast<LPWSTR>(buffer.At(RemoteBuffer::kTextOffset));
    query.cchTextMax = RemoteBuffer::kTextChars;
    const wchar_t none = L'\0';
    if (!buffer.Write(0, &query, sizeof query) ||
        !buffer.Write(RemoteBuffer::kTextOffset, &none, sizeof none))
        return {};
    if (!SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(buffer.At(0))))
        return {};
    return buffer.ReadText();
}

inline std::wstring CellText(HWND list, const RemoteBuffer& buffer, int row, int column) {
    LVITEMW query{};
    query.iSubItem = column;
    query.pszText = reinterpret_cast<LPWSTR>(buffer.At(RemoteBuffer::kTextOffset));
    query.cchTextMax = RemoteBuffer::kTextChars;
    if (!buffer.Write(0, &query, sizeof query)) return {};
    const auto length =
        SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(buffer.At(0)));
    if (length <= 0) return {};
    return buffer.ReadText();
}

// The cell's rectangle in the list's client area; empty when the list has no such cell.
inline RECT CellRect(HWND list, const RemoteBuffer& buffer, int row, int column) {
    RECT cell{};
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    if (!buffer.Write(0, &cell, sizeof cell) ||
        !SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(buffer.At(0))) ||
        !buffer.Read(0, &cell, sizeof cell))
        return {};
    return cell;
}

inline std::vector<HWND> ChildrenOfClass(HWND window, const wchar_t* className) {
    struct Search {
        const wchar_t* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM l) -> BOOL {
            auto* s = reinterpret_cast<Search*>(l);
            wchar_t name[64]{};
            GetClassNameW(child, name, 64);
            if (_wcsicmp(name, s->className) == 0) s->found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The list view of the window whose given column has the given title.
inline HWND ListWithColumn(HWND window, const RemoteBuffer& buffer, int column,
                           const std::wstring& title) {
    for (HWND list : ChildrenOfClass(window, WC_LISTVIEWW))
        if (ColumnTitle(list, buffer, column) == title) return list;
    return nullptr;
}

}  // namespace smsdock::remote
