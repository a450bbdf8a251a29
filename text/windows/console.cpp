#include "text/console.h"

#include <windows.h>

#include "text/code_page.h"

namespace smsdock {

namespace {

FILE* FileOf(StandardStream stream) {
    return stream == StandardStream::kOut ? stdout : stderr;
}

HANDLE HandleOf(StandardStream stream) {
    return GetStdHandle(stream == StandardStream::kOut ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle, DWORD& mode) {
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

}  // namespace

void WriteUtf8(StandardStream stream, std::string_view utf8) {
    FILE* file = FileOf(stream);
    std::fflush(file);  // what the C library holds goes first
    const HANDLE handle = HandleOf(stream);
    DWORD mode = 0;
    if (!IsConsole(handle, mode)) {
        // The bytes as they are, past the C library's text mode, which would turn "\n" into
        // "\r\n": a script reads the same output as on Linux.
        while (!utf8.empty()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(utf8.size(), 1 << 20));
            if (!WriteFile(handle, utf8.data(), chunk, &written, nullptr) || written == 0) return;
            utf8.remove_prefix(written);
        }
        return;
    }
    const std::u16string units = Utf8ToUtf16String(utf8);
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    std::size_t left = units.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 16 * 1024));
        if (!WriteConsoleW(handle, wide, chunk, &written, nullptr) || written == 0) return;
        wide += written;
        left -= written;
    }
}

bool SupportsStatusLine(StandardStream stream) {
    const HANDLE handle = HandleOf(stream);
    DWORD mode = 0;
    if (!IsConsole(handle, mode)) return false;
    if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
    return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

namespace {

BOOL WINAPI EraseThenEnd(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    const wchar_t erase[] = L"\r\x1b[K";
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_ERROR_HANDLE), erase, 4, &written, nullptr);
    return FALSE;  // the usual end follows: the process exits with STATUS_CONTROL_C_EXIT
}

}  // namespace

void EraseStatusLineOnInterrupt() {
    SetConsoleCtrlHandler(EraseThenEnd, TRUE);
}

}  // namespace smsdock
