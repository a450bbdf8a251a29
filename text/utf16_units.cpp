/*
 * Converts UTF-16 text between little-endian byte pairs and u16string, stopping at the first zero
 * unit when reading and adding one when writing.
 */
#include "text/utf16_units.h"

namespace smsdock {

std::u16string UnitsOf(const Bytes& bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Low byte first: bytes 2D 4E give unit 4E2D.
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0) break;
        units.push_back(unit);
    }
    return units;
}

Bytes BytesOf(std::u16string_view units) {
    // The extra unit stays zero, forming the terminator.
    Bytes bytes(2 * (units.size() + 1), 0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
    return bytes;
}

std::u16string_view UpToZero(std::u16string_view units) {
    return units.substr(0, units.find(u'\0'));
}

}  // namespace smsdock
