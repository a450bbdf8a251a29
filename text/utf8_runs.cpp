#include "text/utf8_runs.h"

#include <algorithm>

namespace smsdock {

namespace {

// The bytes a character with this lead byte takes, and the range its second byte must lie in
// (the first continuation byte is narrower after E0, ED, F0 and F4, which rules out overlong
// forms, surrogates and code points beyond U+10FFFF). Length 0: no lead byte.
struct LeadRule {
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

LeadRule RuleFor(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// How many bytes of the character that starts at bytes[0] are well-formed: its whole length
// when it is complete, fewer when it breaks off (0 when bytes[0] leads nothing).
std::size_t WellFormedBytesOfCharacter(std::string_view bytes, std::size_t& length) {
    const LeadRule rule = RuleFor(static_cast<unsigned char>(bytes[0]));
    length = rule.length;
    if (rule.length <= 1) return rule.length;
    std::size_t good = 1;
    for (; good < rule.length && good < bytes.size(); ++good) {
        const auto b = static_cast<unsigned char>(bytes[good]);
        const unsigned char low = good == 1 ? rule.secondLow : 0x80;
        const unsigned char high = good == 1 ? rule.secondHigh : 0xBF;
        if (b < low || b > high) break;
    }
    return good;
}

}  // namespace

std::size_t IllFormedPrefix(std::string_view bytes) {
    std::size_t length = 0;
    const std::size_t good = WellFormedBytesOfCharacter(bytes, length);
    if (length != 0 && good == length) return 0;
    return std::max<std::size_t>(good, 1);
}

std::size_t WellFormedPrefix(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;  // the common case, ASCII, without the rule lookup
            continue;
        }
        std::size_t length = 0;
        if (WellFormedBytesOfCharacter(bytes.substr(at), length) != length || length == 0) break;
        at += length;
    }
    return at;
}

}  // namespace smsdock
