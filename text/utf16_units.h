#pragma once

// UTF-16 data as the code-page routines hand it around: little-endian units in Bytes, ending
// with a zero unit. Internal to text/.

#include <string>
#include <string_view>

#include "text/text.h"

namespace smsdock {

// The UTF-16LE units of bytes up to the first zero unit; an odd last byte is ignored.
std::u16string UnitsOf(const Bytes& bytes);

// The units as UTF-16LE bytes with a terminating zero unit.
Bytes BytesOf(std::u16string_view units);

// The units before the first U+0000.
std::u16string_view UpToZero(std::u16string_view units);

}  // namespace smsdock
