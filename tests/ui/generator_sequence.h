#pragma once

// What a fresh thread's generator gives (ui/random.h): its first values from the state 1, and
// the colours RecolourStatusLine makes of them on the first three ticks of a fresh window
// thread (red, green and blue in turn, each the low eight bits of one value). Stated once here
// for every test that pins them.

#include <array>

namespace smsdock::gui {

inline constexpr std::array<int, 9> kFirstGeneratorValues = {41,    18467, 6334,  26500, 19169,
                                                             15724, 11478, 29358, 26962};

struct RgbValues {
    int red;
    int green;
    int blue;
};

inline constexpr std::array<RgbValues, 3> kFirstStatusLineColours = {
    {{41, 35, 190}, {132, 225, 108}, {214, 174, 82}}};

}  // namespace smsdock::gui
