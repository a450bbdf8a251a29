// The clipboard on Win32: the text as Unicode, and as GBK for programs that read only the ANSI
// format, marked as simplified Chinese so that Windows converts between the two the same way.

#include <cstring>

#include "text/code_page.h"
#include "ui/win32/handles.h"
#include "ui/win32/toolkit.h"

namespace smsdock::win32 {

namespace {

constexpr LCID kSimplifiedChinese = 0x0804;

// A movable global block holding `size` bytes copied from `data`.
GlobalMemory GlobalCopy(const void* data, std::size_t size) {
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory) return memory;
    GlobalLockScope<std::byte> locked(memory.get());
    if (!locked.get()) return GlobalMemory();
    std::memcpy(locked.get(), data, size);
    return memory;
}

// Hands the block to the clipboard, which frees it from then on.
void Place(UINT format, GlobalMemory memory) {
    if (memory && SetClipboardData(format, memory.get())) (void)memory.release();
}

}  // namespace

OpenedClipboard::OpenedClipboard(HWND owner) {
    // Another program may hold the clipboard for a moment.
    for (int attempt = 0; attempt < 10 && !opened_; ++attempt) {
        opened_ = OpenClipboard(owner) != FALSE;
        if (!opened_) Sleep(10);
    }
}

void Win32Toolkit::SetClipboardText(std::u16string_view text) {
    OpenedClipboard clipboard(messageWindow_.get());
    if (!clipboard.opened() || !EmptyClipboard()) return;
    const std::u16string unicode(text.substr(0, text.find(u'\0')));
    Place(CF_UNICODETEXT, GlobalCopy(unicode.c_str(), (unicode.size() + 1) * sizeof(char16_t)));
    const Text gbk = Utf16StringToGbk(unicode);
    Place(CF_TEXT, GlobalCopy(gbk.c_str(), static_cast<std::size_t>(gbk.size()) + 1));
    Place(CF_LOCALE, GlobalCopy(&kSimplifiedChinese, sizeof kSimplifiedChinese));
}

std::optional<std::u16string> Win32Toolkit::ClipboardText() {
    OpenedClipboard clipboard(messageWindow_.get());
    // Windows offers CF_UNICODETEXT for every text on the clipboard, converting the ANSI one.
    if (!clipboard.opened() || !IsClipboardFormatAvailable(CF_UNICODETEXT)) return std::nullopt;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return std::nullopt;
    GlobalLockScope<const char16_t> locked(data);
    if (!locked.get()) return std::nullopt;
    // The block may be larger than its text, or lack the final zero.
    const std::size_t units = GlobalSize(data) / sizeof(char16_t);
    const std::u16string_view text(locked.get(), units);
    return std::u16string(text.substr(0, text.find(u'\0')));
}

}  // namespace smsdock::win32
