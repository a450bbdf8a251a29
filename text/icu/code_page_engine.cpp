#include "text/code_page_engine.h"

#include "text/code_page.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

// The code pages on ICU. Decode and Encode serve any code page and take the whole text through
// its converter. The GBK conversions carry every fetched page, every match read back and every
// control text, so each takes one route with one fast path, explained where it is: UTF-8 to GBK
// in one pass (Utf8ToGbkInOnePass), GBK to UTF-16 with the ASCII runs widened directly
// (DecodeGbk), UTF-16 to GBK with all-ASCII text narrowed directly (EncodeGbk).

namespace smsdock::code_page_engine {

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr OpenNamed(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) return nullptr;
    return converter;
}

// Writes the converter's substitute for every character it cannot encode. ICU's own substitute
// callback writes nothing for the default-ignorable ones (U+200B, U+FEFF, U+00AD, the variation
// selectors...), so they would vanish from the text without a trace.
void U_CALLCONV SubstituteEveryCharacter(const void*, UConverterFromUnicodeArgs* args, const UChar*,
                                         int32_t, UChar32, UConverterCallbackReason reason,
                                         UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close and clone
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteSub(args, 0, status);
}

// A converter for a Windows code page number, or null when ICU has none for it. Characters the
// code page lacks are written as "?", as the Windows conversion functions write them.
ConverterPtr OpenCodePage(int codePage) {
    if (codePage == kCodePageAnsi) codePage = kCodePageGbk;
    if (codePage == kCodePageUtf8) return OpenNamed("UTF-8");
    if (codePage <= 0) return nullptr;

    ConverterPtr converter;
    UErrorCode status = U_ZERO_ERROR;
    if (codePage == kCodePageGbk) {
        converter = OpenNamed("windows-936");
        if (converter) ucnv_setSubstChars(converter.get(), "?", 1, &status);
    } else {
        const std::string number = std::to_string(codePage);
        converter = OpenNamed(("windows-" + number).c_str());
        if (!converter) converter = OpenNamed(("ibm-" + number).c_str());
        // The substitute is given as a character so that code pages without ASCII get their
        // own "?".
        if (converter) ucnv_setSubstString(converter.get(), u"?", 1, &status);
    }
    if (converter) {
        ucnv_setFromUCallBack(converter.get(), SubstituteEveryCharacter, nullptr, nullptr, nullptr,
                              &status);
    }
    return converter;
}

// GBK and UTF-8, which every page and every match goes through, stay open per thread, as a
// converter must not be shared between threads.
UConverter* GbkConverter() {
    thread_local const ConverterPtr gbk = OpenCodePage(kCodePageGbk);
    return gbk.get();
}

UConverter* Utf8Converter() {
    thread_local const ConverterPtr utf8 = OpenCodePage(kCodePageUtf8);
    return utf8.get();
}

// The converter for codePage; any code page but GBK and UTF-8 is opened into owner for this one
// call. Null when ICU has none for it.
UConverter* ConverterFor(int codePage, ConverterPtr& owner) {
    if (codePage == kCodePageAnsi || codePage == kCodePageGbk) return GbkConverter();
    if (codePage == kCodePageUtf8) return Utf8Converter();
    owner = OpenCodePage(codePage);
    return owner.get();
}

const UChar* AsUChars(const char16_t* units) {
    return reinterpret_cast<const UChar*>(units);
}
UChar* AsUChars(char16_t* units) {
    return reinterpret_cast<UChar*>(units);
}

// Decode and Encode take the whole text through the converter, for any code page.
std::u16string DecodeWith(UConverter* converter, std::string_view bytes) {
    std::u16string units;
    if (!converter || bytes.empty()) return units;
    // One unit per byte covers the common code pages (a surrogate pair needs four UTF-8 bytes);
    // a converter that needs more says so and the conversion runs again with its count.
    int32_t capacity = static_cast<int32_t>(bytes.size());
    for (int attempt = 0; attempt < 2; ++attempt) {
        units.resize(static_cast<std::size_t>(capacity));
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter);
        const int32_t length =
            ucnv_toUChars(converter, AsUChars(units.data()), capacity, bytes.data(),
                          static_cast<int32_t>(bytes.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            capacity = length;
            continue;
        }
        if (U_FAILURE(status)) break;
        units.resize(static_cast<std::size_t>(length));
        return units;
    }
    return std::u16string();
}

std::string EncodeWith(UConverter* converter, std::u16string_view units) {
    std::string bytes;
    if (!converter || units.empty()) return bytes;
    int32_t capacity = UCNV_GET_MAX_BYTES_FOR_STRING(static_cast<int32_t>(units.size()),
                                                     ucnv_getMaxCharSize(converter));
    for (int attempt = 0; attempt < 2; ++attempt) {
        bytes.resize(static_cast<std::size_t>(capacity));
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter);
        const int32_t length =
            ucnv_fromUChars(converter, bytes.data(), capacity, AsUChars(units.data()),
                            static_cast<int32_t>(units.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            capacity = length;
            continue;
        }
        if (U_FAILURE(status)) break;
        bytes.resize(static_cast<std::size_t>(length));
        return bytes;
    }
    return std::string();
}

// UTF-8 bytes as GBK through the two converters given. Fast path: the text goes from one charset
// straight into the other in one pass, with ICU's small pivot buffer in between, instead of being
// written out whole as UTF-16 and read again. No UTF-8 sequence gives more GBK bytes than it has
// itself (a character takes one or two, an invalid sequence one "?"), so the input's length is
// room enough unless a character becomes a reference; then the output grows.
std::string Utf8ToGbkInOnePass(UConverter* gbk, UConverter* utf8, std::string_view bytes) {
    if (!gbk || !utf8 || bytes.empty()) return std::string();
    std::string out(std::max<std::size_t>(bytes.size(), 16), '\0');
    char* target = out.data();
    const char* source = bytes.data();
    const char* const sourceEnd = bytes.data() + bytes.size();
    UChar pivot[1024];
    UChar* pivotSource = pivot;
    UChar* pivotTarget = pivot;
    bool reset = true;
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        ucnv_convertEx(gbk, utf8, &target, out.data() + out.size(), &source, sourceEnd, pivot,
                       &pivotSource, &pivotTarget, pivot + std::size(pivot), reset, true, &status);
        reset = false;
        const auto written = static_cast<std::size_t>(target - out.data());
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            // The next call goes on where this one stopped.
            out.resize(2 * out.size());
            target = out.data() + written;
            continue;
        }
        if (U_FAILURE(status)) return std::string();
        out.resize(written);
        return out;
    }
}

// Where the run of ASCII, or of other GBK characters, that starts at `at` ends. 0x80 and 0xFF are
// characters of one byte, any other byte from 0x81 leads a pair whose trail byte may lie below
// 0x80 (an invalid pair is the converter's to judge).
std::size_t EndOfAsciiRun(const unsigned char* in, std::size_t at, std::size_t size) {
    const auto* end = std::find_if(in + at, in + size, [](unsigned char b) { return b >= 0x80; });
    return static_cast<std::size_t>(end - in);
}

std::size_t EndOfNonAsciiRun(const unsigned char* in, std::size_t at, std::size_t size) {
    while (at < size && in[at] >= 0x80)
        at += in[at] == 0x80 || in[at] == 0xFF ? 1 : 2;
    return std::min(at, size);
}

// GBK bytes as UTF-16. Fast path: a page is mostly ASCII markup, so runs of ASCII are widened
// directly and only the runs between them go through the converter. That gives the units of one
// conversion of the whole text, because in GBK a byte below 0x80 at a character boundary is
// always an ASCII character and the converter keeps no state from one character to the next.
std::u16string DecodeGbk(std::string_view bytes) {
    UConverter* converter = GbkConverter();
    if (!converter || bytes.empty()) return std::u16string();
    std::u16string units(bytes.size(), u'\0');  // every GBK byte gives at most one unit
    char16_t* const out = units.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    std::size_t written = 0;
    for (;;) {
        const std::size_t asciiEnd = EndOfAsciiRun(in, at, size);
        std::copy(in + at, in + asciiEnd, out + written);
        written += asciiEnd - at;
        at = asciiEnd;
        if (at == size) break;
        const std::size_t end = EndOfNonAsciiRun(in, at, size);
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter);
        const int32_t length =
            ucnv_toUChars(converter, AsUChars(out + written), static_cast<int32_t>(size - written),
                          bytes.data() + at, static_cast<int32_t>(end - at), &status);
        if (U_FAILURE(status)) return std::u16string();
        written += static_cast<std::size_t>(length);
        at = end;
    }
    units.resize(written);
    return units;
}

bool IsAscii(std::u16string_view units) {
    return std::all_of(units.begin(), units.end(), [](char16_t u) { return u < 0x80; });
}

// UTF-16 as GBK, nothing composed. Fast path: most of what comes here is short, a number or a tag
// read back from a match or typed into a control, and ASCII is the same bytes in GBK, so
// all-ASCII text is narrowed without the converter.
std::string EncodeGbk(std::u16string_view units) {
    if (!IsAscii(units)) return EncodeWith(GbkConverter(), units);
    std::string bytes(units.size(), '\0');
    std::transform(units.begin(), units.end(), bytes.begin(),
                   [](char16_t u) { return static_cast<char>(u); });
    return bytes;
}

// Writes a character the code page lacks as its decimal numeric character reference, "&#N;",
// the default-ignorable ones included (ICU's own escape callback skips those). A lone surrogate
// names no character and gets the substitute.
void U_CALLCONV WriteCharacterReference(const void*, UConverterFromUnicodeArgs* args, const UChar*,
                                        int32_t, UChar32 codePoint, UConverterCallbackReason reason,
                                        UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close and clone
    *status = U_ZERO_ERROR;
    if (reason != UCNV_UNASSIGNED) {
        ucnv_cbFromUWriteSub(args, 0, status);
        return;
    }
    char reference[16] = "&#";
    char* end = std::to_chars(reference + 2, reference + sizeof reference - 1, codePoint).ptr;
    *end++ = ';';
    ucnv_cbFromUWriteBytes(args, reference, static_cast<int32_t>(end - reference), 0, status);
}

// Decodes each invalid UTF-8 sequence as "?" rather than U+FFFD, so that it stays "?" where a
// U+FFFD that the text really holds gets its reference.
void U_CALLCONV QuestionMarkForInvalidBytes(const void*, UConverterToUnicodeArgs* args, const char*,
                                            int32_t, UConverterCallbackReason reason,
                                            UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close and clone
    *status = U_ZERO_ERROR;
    const UChar questionMark = u'?';
    ucnv_cbToUWriteUChars(args, &questionMark, 1, 0, status);
}

// The UTF-8 and GBK converters of Utf8ToAnsiWithReferences, kept per thread like the others.
struct ReferenceConverters {
    ConverterPtr utf8;
    ConverterPtr gbk;
};

ReferenceConverters OpenReferenceConverters() {
    ReferenceConverters converters{OpenCodePage(kCodePageUtf8), OpenCodePage(kCodePageGbk)};
    UErrorCode status = U_ZERO_ERROR;
    if (converters.utf8) {
        ucnv_setToUCallBack(converters.utf8.get(), QuestionMarkForInvalidBytes, nullptr, nullptr,
                            nullptr, &status);
    }
    if (converters.gbk) {
        ucnv_setFromUCallBack(converters.gbk.get(), WriteCharacterReference, nullptr, nullptr,
                              nullptr, &status);
    }
    if (U_FAILURE(status)) return {};
    return converters;
}

}  // namespace

std::optional<std::u16string> Decode(int codePage, std::string_view bytes) {
    ConverterPtr owner;
    UConverter* converter = ConverterFor(codePage, owner);
    if (!converter) return std::nullopt;
    return DecodeWith(converter, bytes);
}

std::optional<std::string> Encode(int codePage, std::u16string_view units) {
    ConverterPtr owner;
    UConverter* converter = ConverterFor(codePage, owner);
    if (!converter) return std::nullopt;
    return EncodeWith(converter, units);
}

std::string Utf8ToGbk(std::string_view utf8) {
    return Utf8ToGbkInOnePass(GbkConverter(), Utf8Converter(), utf8);
}

std::u16string GbkToUtf16(std::string_view gbk) {
    return DecodeGbk(gbk);
}

std::string Utf16ToGbk(std::u16string_view units) {
    return EncodeGbk(units);
}

std::string Utf8ToGbkWithReferences(std::string_view utf8) {
    thread_local const ReferenceConverters converters = OpenReferenceConverters();
    return Utf8ToGbkInOnePass(converters.gbk.get(), converters.utf8.get(), utf8);
}

}  // namespace smsdock::code_page_engine
