// RandomInt's generator and bounds, and Rgb.

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "tests/ui/generator_sequence.h"
#include "ui/properties.h"
#include "ui/random.h"

namespace smsdock {
namespace {

// Draws on a new thread, whose generator starts afresh.
template <class F>
auto OnFreshThread(F draw) {
    decltype(draw()) result{};
    std::thread([&] { result = draw(); }).join();
    return result;
}

TEST(RandomIntTest, EachThreadsGeneratorGivesTheStatusLineColourSequence) {
    // Whatever this thread drew before does not move another thread's sequence.
    for (int i = 0; i < 5; ++i)
        RandomInt();
    const auto colours = OnFreshThread([] {
        std::vector<Colour> drawn;
        for (int tick = 0; tick < 3; ++tick) {
            const int red = RandomInt(0);
            const int green = RandomInt(0);
            const int blue = RandomInt(0);
            drawn.push_back(Rgb(red, green, blue));
        }
        return drawn;
    });
    std::vector<Colour> expected;
    for (const gui::RgbValues& c : gui::kFirstStatusLineColours)
        expected.push_back(Rgb(c.red, c.green, c.blue));
    EXPECT_EQ(colours, expected);
}

TEST(RandomIntTest, WithoutBoundsItIsTheGeneratorValue) {
    const auto values = OnFreshThread([] {
        std::vector<int> drawn;
        for (std::size_t i = 0; i < gui::kFirstGeneratorValues.size(); ++i)
            drawn.push_back(RandomInt());
        return drawn;
    });
    EXPECT_EQ(values, std::vector<int>(gui::kFirstGeneratorValues.begin(),
                                       gui::kFirstGeneratorValues.end()));
}

// The first four draws of a fresh thread (generator values 41, 18467, 6334, 26500) within
// bounds, worked out by hand from the rule of ui/random.h.
TEST(RandomIntTest, BoundsRule) {
    struct Case {
        std::optional<int> minimum, maximum;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {10, 20, {18, 19, 19, 11}},
        {20, 10, {18, 19, 19, 11}},  // the smaller end is the low end
        {-5, 20, {20, 8, 13, 19}},
        {{}, 20, {20, 8, 13, 19}},  // below 0 or absent counts as 0
        {5, -3, {5, 5, 4, 4}},
        {7, 7, {7, 7, 7, 7}},  // equal ends give that value
        {0, 0, {0, 0, 0, 0}},
        {100, {}, {141, 18567, 6434, 26600}},  // absent maximum: 2147483647
        {{}, {}, {41, 18467, 6334, 26500}},
        // The whole range: the span is capped at 2147483646, so nothing overflows.
        {0, 2147483647, {41, 18467, 6334, 26500}},
        {1, 2147483647, {42, 18468, 6335, 26501}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.minimum.value_or(-99) << ".." << c.maximum.value_or(-99));
        EXPECT_EQ(OnFreshThread([&] {
                      std::vector<int> drawn;
                      for (int i = 0; i < 4; ++i)
                          drawn.push_back(RandomInt(c.minimum, c.maximum));
                      return drawn;
                  }),
                  c.expected);
    }
}

TEST(RgbTest, UsesTheLowEightBitsOfEachComponent) {
    EXPECT_EQ(Rgb(255, 128, 0), 0x0080FFu);
    EXPECT_EQ(Rgb(256 + 1, -1, 0x1FF), 0xFFFF01u);
    EXPECT_EQ(Rgb(18467, 6334, 26500), Rgb(35, 190, 132));
}

}  // namespace
}  // namespace smsdock
