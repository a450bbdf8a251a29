/*
 * Answers composition.cpp's questions about combining marks and NFC through ICU's shared NFC
 * normalizer. When ICU cannot supply that normalizer, IsNfc reports true and ToNfc returns its
 * input. Composed then passes the whole text through unchanged.
 */
#include "text/unicode_normalizer.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

namespace smsdock::unicode_normalizer {

namespace {

// The NFC instance belongs to ICU and is never closed here. A failure gives null.
const UNormalizer2* Nfc() {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    return U_SUCCESS(status) ? nfc : nullptr;
}

const UChar* AsUChars(const char16_t* units) {
    return reinterpret_cast<const UChar*>(units);
}

}  // namespace

bool IsCombiningMark(char32_t c) {
    // U_GC_M_MASK covers the nonspacing, spacing and enclosing marks (Mn, Mc, Me).
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

bool IsNfc(std::u16string_view units) {
    const UNormalizer2* nfc = Nfc();
    if (!nfc) return true;
    UErrorCode status = U_ZERO_ERROR;
    const bool normalized = unorm2_isNormalized(nfc, AsUChars(units.data()),
                                                static_cast<int32_t>(units.size()), &status);
    // A failed check counts as normalized, so that text is left as it is rather than sent to
    // ToNfc.
    return U_FAILURE(status) || normalized;
}

std::u16string ToNfc(std::u16string_view units) {
    const UNormalizer2* nfc = Nfc();
    if (!nfc) return std::u16string(units);
    std::u16string normalized;
    const int32_t length = static_cast<int32_t>(units.size());
    // The first pass allows as many units as the input, since composing a mark span rarely
    // lengthens it. On overflow ICU reports the length it needs, and the second pass uses that.
    int32_t capacity = length;
    for (int attempt = 0; attempt < 2; ++attempt) {
        normalized.resize(static_cast<std::size_t>(capacity));
        UErrorCode status = U_ZERO_ERROR;
        const int32_t written =
            unorm2_normalize(nfc, AsUChars(units.data()), length,
                             reinterpret_cast<UChar*>(normalized.data()), capacity, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            capacity = written;
            continue;
        }
        if (U_FAILURE(status)) break;
        normalized.resize(static_cast<std::size_t>(written));
        return normalized;
    }
    // When normalization fails, the span is kept as it came.
    return std::u16string(units);
}

}  // namespace smsdock::unicode_normalizer
