#pragma once

// Conversions between UTF-8 pages, UTF-16 (clipboard, Qt, the regex engine) and the GBK Text
// the system keeps internally. Code pages are numbered as on Windows: 936 is GBK, 65001 is
// UTF-8 and 0 is the ANSI code page, which for SmsDock is GBK as well. A character that GBK
// lacks becomes "?", invisible ones such as U+200B and U+FEFF included; an invalid UTF-8
// sequence becomes U+FFFD and therefore "?" too.

#include <string>
#include <string_view>

#include "text/text.h"

namespace smsdock {

inline constexpr int kCodePageAnsi = 0;
inline constexpr int kCodePageGbk = 936;
inline constexpr int kCodePageUtf8 = 65001;

// A page's UTF-8 bytes, held in a Text, as GBK. Composes nothing: e + U+0301 gives "e?".
Text Utf8ToAnsi(const Text& text);

// Like Utf8ToAnsi, but a character that GBK lacks becomes its decimal HTML numeric character
// reference instead of "?", so that nothing is lost: U+C778 gives "&#51064;", U+1F600
// "&#128512;", U+200B "&#8203;". An invalid UTF-8 sequence still becomes "?". Meant for the
// command-line tool, where a "?" would hide which character stood there.
Text Utf8ToAnsiWithReferences(const Text& utf8);

// UTF-16LE data up to its first zero unit as GBK, each base character composed first with the
// combining marks that follow it: e + U+0301 gives the GBK é (A8 A6). Characters without marks
// are kept as they are (the compatibility ideograph U+FA0C gives FE 40). An odd last byte is
// ignored.
Text Utf16ToGbk(const Bytes& bytes);

// UTF-16LE Bytes of the text decoded in codePage, ending with a zero unit; empty text gives
// empty Bytes.
Bytes TextToUtf16(const Text& text, int codePage = kCodePageUtf8);

// The UTF-16LE units up to the first zero unit as Text in codePage.
Text Utf16ToText(const Bytes& bytes, int codePage = kCodePageAnsi);

// size zero bytes; empty Bytes when size <= 0 or the memory cannot be had.
Bytes ZeroedBytes(int size);

// The edge conversions for code that speaks UTF-16 natively (Qt, the regex engine).
std::u16string GbkToUtf16String(const Text& text);
// Encodes as GBK without composition, up to the first U+0000.
Text Utf16StringToGbk(std::u16string_view units);
// Same, but with base characters and their combining marks composed first, as text arriving
// from the user's side (clipboard) is.
Text Utf16StringToGbkComposed(std::u16string_view units);

// UTF-8 and UTF-16 for the edges that speak them (Windows' wide calls, the console): an invalid
// sequence or a lone surrogate becomes U+FFFD.
std::u16string Utf8ToUtf16String(std::string_view utf8);
std::string Utf16StringToUtf8(std::u16string_view units);

}  // namespace smsdock
