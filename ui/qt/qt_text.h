#pragma once

// The crossing between the UTF-16 texts the window layer hands over and Qt's QString.

#include <QString>
#include <string>
#include <string_view>

namespace smsdock::qt {

QString ToQString(std::u16string_view text);
std::u16string ToUtf16(const QString& string);

}  // namespace smsdock::qt
