/*
 * Converts between the layer's UTF-16 text and QString by copying the 16-bit code units unchanged
 * in both directions.
 */
#include "ui/qt/qt_text.h"

namespace smsdock::qt {

QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::u16string ToUtf16(const QString& string) {
    return std::u16string(reinterpret_cast<const char16_t*>(string.utf16()),
                          static_cast<std::size_t>(string.size()));
}

}  // namespace smsdock::qt
