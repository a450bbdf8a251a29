#include "text/code_page_engine.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "text/code_page.h"
#include "text/utf8_runs.h"

// The code pages on Windows' own MultiByteToWideChar and WideCharToMultiByte, each code page
// named explicitly (never CP_ACP, which is 1252 on most systems and under Wine). Three things are
// done here rather than left to Windows, so that the results are those of the ICU build:
// - UTF-8 is taken apart first (text/utf8_runs.h), so that each ill-formed sequence gives one
//   U+FFFD, as ICU counts them, and the well-formed runs go through Windows whole;
// - characters outside the BMP and lone surrogates never reach WideCharToMultiByte for GBK,
//   which lacks them all: each becomes one "?" here (Windows writes a pair as "??");
// - WC_NO_BEST_FIT_CHARS: a character GBK lacks is "?", not a look-alike ("²" is not "2");
// - a GBK lead byte without a trail byte after it (at the end, or before a byte that cannot
//   trail) is one U+FFFD and the byte after it stays a character of its own, as ICU reads it:
//   Windows would make both one "?" and so swallow the "<" or digit that follows.

namespace smsdock::code_page_engine {

namespace {

constexpr UINT kGbk = 936;
constexpr UINT kUtf8 = CP_UTF8;

std::optional<UINT> WindowsCodePage(int codePage) {
    if (codePage == kCodePageAnsi) return kGbk;
    if (codePage <= 0 || !IsValidCodePage(static_cast<UINT>(codePage))) return std::nullopt;
    return static_cast<UINT>(codePage);
}

int Length(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

// MultiByteToWideChar over a piece at most INT_MAX bytes long, appended to units.
void AppendDecoded(UINT codePage, DWORD flags, std::string_view bytes, std::u16string& units) {
    while (!bytes.empty()) {
        const std::string_view piece =
            bytes.substr(0, static_cast<std::size_t>(Length(bytes.size())));
        const int needed =
            MultiByteToWideChar(codePage, flags, piece.data(), Length(piece.size()), nullptr, 0);
        if (needed <= 0) return;
        const std::size_t at = units.size();
        units.resize(at + static_cast<std::size_t>(needed));
        const int written =
            MultiByteToWideChar(codePage, flags, piece.data(), Length(piece.size()),
                                reinterpret_cast<wchar_t*>(units.data() + at), needed);
        units.resize(at + static_cast<std::size_t>(std::max(written, 0)));
        bytes.remove_prefix(piece.size());
    }
}

// UTF-8 as UTF-16, each ill-formed sequence as `invalid`.
std::u16string DecodeUtf8(std::string_view bytes, char16_t invalid) {
    std::u16string units;
    units.reserve(bytes.size());
    ForEachUtf8Run(
        bytes,
        [&units](std::string_view run) { AppendDecoded(kUtf8, MB_ERR_INVALID_CHARS, run, units); },
        [&units, invalid] { units.push_back(invalid); });
    return units;
}

// WideCharToMultiByte over units without surrogates; usedDefault tells whether any character
// became the code page's "?".
std::string EncodeRun(UINT codePage, std::u16string_view units, bool* usedDefault = nullptr) {
    if (units.empty()) return std::string();
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    const int count = Length(units.size());
    const bool utf8 = codePage == kUtf8;
    // UTF-8 takes neither flags nor a default character; a few code pages refuse the flag.
    DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* questionMark = utf8 ? nullptr : "?";
    BOOL used = FALSE;
    BOOL* usedOut = utf8 ? nullptr : &used;
    int needed =
        WideCharToMultiByte(codePage, flags, wide, count, nullptr, 0, questionMark, usedOut);
    if (needed <= 0 && GetLastError() == ERROR_INVALID_FLAGS) {
        flags = 0;
        questionMark = nullptr;
        usedOut = nullptr;
        needed = WideCharToMultiByte(codePage, 0, wide, count, nullptr, 0, nullptr, nullptr);
    }
    if (needed <= 0) return std::string();
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    const int written = WideCharToMultiByte(codePage, flags, wide, count, bytes.data(), needed,
                                            questionMark, usedOut);
    bytes.resize(static_cast<std::size_t>(std::max(written, 0)));
    if (usedDefault) *usedDefault = used != FALSE;
    return bytes;
}

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

bool IsPair(std::u16string_view units, std::size_t at) {
    return at + 1 < units.size() && units[at] >= 0xD800 && units[at] <= 0xDBFF &&
           units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF;
}

char32_t PairValue(std::u16string_view units, std::size_t at) {
    return 0x10000 + ((units[at] - 0xD800) << 10) + (units[at + 1] - 0xDC00);
}

void AppendReference(std::string& out, char32_t codePoint) {
    char reference[16] = "&#";
    char* end = std::to_chars(reference + 2, reference + sizeof reference - 1,
                              static_cast<std::uint32_t>(codePoint))
                    .ptr;
    *end++ = ';';
    out.append(reference, end);
}

// GBK for a run without surrogates. With references, each character GBK lacks becomes
// "&#N;": the run is encoded whole, and only when Windows had to put in a "?" is it encoded
// again one character at a time to learn which.
void AppendGbkRun(std::u16string_view run, bool references, std::string& out) {
    bool usedDefault = false;
    std::string encoded = EncodeRun(kGbk, run, references ? &usedDefault : nullptr);
    if (!usedDefault) {
        out += encoded;
        return;
    }
    for (char16_t unit : run) {
        const std::string one = EncodeRun(kGbk, std::u16string_view(&unit, 1), &usedDefault);
        if (usedDefault) {
            AppendReference(out, unit);
        } else {
            out += one;
        }
    }
}

// UTF-16 as GBK: the runs between surrogates through Windows, each surrogate pair and each lone
// surrogate one "?" (or, with references, a pair its reference).
std::string EncodeGbk(std::u16string_view units, bool references) {
    std::string out;
    out.reserve(units.size() * 2);
    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < units.size()) {
        if (!IsSurrogate(units[at])) {
            ++at;
            continue;
        }
        AppendGbkRun(units.substr(runStart, at - runStart), references, out);
        if (IsPair(units, at)) {
            if (references) {
                AppendReference(out, PairValue(units, at));
            } else {
                out += '?';
            }
            at += 2;
        } else {
            out += '?';
            ++at;
        }
        runStart = at;
    }
    AppendGbkRun(units.substr(runStart), references, out);
    return out;
}

// In GBK a byte from 81 to FE leads a pair, whose trail byte lies in 40..7E or 80..FE; 80 (the
// euro sign) and FF stand alone.
bool IsGbkLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}

bool IsGbkTrail(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE);
}

// GBK as UTF-16: the well-formed runs through Windows, each lead byte without its trail as
// U+FFFD.
std::u16string DecodeGbk(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        if (!IsGbkLead(b)) {
            ++at;
            continue;
        }
        if (at + 1 < bytes.size() && IsGbkTrail(static_cast<unsigned char>(bytes[at + 1]))) {
            at += 2;
            continue;
        }
        AppendDecoded(kGbk, 0, bytes.substr(runStart, at - runStart), units);
        units.push_back(u'\uFFFD');
        runStart = ++at;
    }
    AppendDecoded(kGbk, 0, bytes.substr(runStart), units);
    return units;
}

}  // namespace

std::optional<std::u16string> Decode(int codePage, std::string_view bytes) {
    const std::optional<UINT> windowsCodePage = WindowsCodePage(codePage);
    if (!windowsCodePage) return std::nullopt;
    if (*windowsCodePage == kUtf8) return DecodeUtf8(bytes, u'\uFFFD');
    if (*windowsCodePage == kGbk) return DecodeGbk(bytes);
    std::u16string units;
    AppendDecoded(*windowsCodePage, 0, bytes, units);
    return units;
}

std::optional<std::string> Encode(int codePage, std::u16string_view units) {
    const std::optional<UINT> windowsCodePage = WindowsCodePage(codePage);
    if (!windowsCodePage) return std::nullopt;
    if (*windowsCodePage == kGbk) return EncodeGbk(units, false);
    return EncodeRun(*windowsCodePage, units);
}

std::string Utf8ToGbk(std::string_view utf8) {
    return EncodeGbk(DecodeUtf8(utf8, u'\uFFFD'), false);
}

std::u16string GbkToUtf16(std::string_view gbk) {
    return DecodeGbk(gbk);
}

std::string Utf16ToGbk(std::u16string_view units) {
    return EncodeGbk(units, false);
}

std::string Utf8ToGbkWithReferences(std::string_view utf8) {
    return EncodeGbk(DecodeUtf8(utf8, u'?'), true);
}

}  // namespace smsdock::code_page_engine
