/*
 * Implements code_page.h by handing each conversion to code_page_engine.h, which keeps GBK and
 * UTF-8 converters ready per thread. Bytes that hold UTF-16LE are viewed and built through
 * utf16_units.h. Text bound for GBK is cut at its first zero unit before it reaches the converter.
 */
#include "text/code_page.h"

#include <new>

#include "text/code_page_engine.h"
#include "text/composition.h"
#include "text/utf16_units.h"

// The routines of code_page.h over the platform's converter (code_page_engine.h).

namespace smsdock {

Text Utf8ToAnsi(const Text& text) {
    return Text(code_page_engine::Utf8ToGbk(text.view()));
}

Text Utf8ToAnsiWithReferences(const Text& utf8) {
    return Text(code_page_engine::Utf8ToGbkWithReferences(utf8.view()));
}

Text Utf16ToGbk(const Bytes& bytes) {
    return Utf16StringToGbkComposed(UnitsOf(bytes));
}

Bytes TextToUtf16(const Text& text, int codePage) {
    // Empty text gives empty Bytes straight away, without a converter.
    if (text.empty()) return Bytes();
    const std::optional<std::u16string> units = code_page_engine::Decode(codePage, text.view());
    // A code page with no converter also gives empty Bytes, so callers cannot tell it from empty
    // text.
    if (!units) return Bytes();
    return BytesOf(UpToZero(*units));
}

Text Utf16ToText(const Bytes& bytes, int codePage) {
    const std::optional<std::string> text = code_page_engine::Encode(codePage, UnitsOf(bytes));
    // A code page with no converter gives the empty Text.
    return text ? Text(*text) : Text();
}

Bytes ZeroedBytes(int size) {
    // The check comes before the cast to size_t, where a negative size would turn into an enormous
    // one.
    if (size <= 0) return Bytes();
    try {
        return Bytes(static_cast<std::size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        return Bytes();
    }
}

std::u16string GbkToUtf16String(const Text& text) {
    return code_page_engine::GbkToUtf16(text.view());
}

Text Utf16StringToGbk(std::u16string_view units) {
    return Text(code_page_engine::Utf16ToGbk(UpToZero(units)));
}

Text Utf16StringToGbkComposed(std::u16string_view units) {
    // UpToZero comes before Composed, so marks after a zero unit never join anything.
    return Text(code_page_engine::Utf16ToGbk(Composed(UpToZero(units))));
}

std::u16string Utf8ToUtf16String(std::string_view utf8) {
    // Without a UTF-8 converter the result is the empty string.
    return code_page_engine::Decode(kCodePageUtf8, utf8).value_or(std::u16string());
}

std::string Utf16StringToUtf8(std::u16string_view units) {
    return code_page_engine::Encode(kCodePageUtf8, units).value_or(std::string());
}

}  // namespace smsdock
