/*
 * Checks the pure helpers of OptionValues on their own: slider readouts, resolution text,
 * de-duplicated resolution lists and wrapping tab indices.
 */
#include "screens/OptionValues.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

TEST(OptionValues, SliderReadoutTruncatesTowardZero)
{
    // Values are truncated toward zero, so -0.4 reads "0" without a sign. 1e20f prints the float's
    // exact integer value, and infinity prints "inf".
    const std::vector<std::pair<float, std::string>> cases = {
        {49.9f, "49"},
        {0.4f, "0"},
        {0.f, "0"},
        {100.f, "100"},
        {99.99f, "99"},
        {-0.4f, "0"},
        {-2.7f, "-2"},
        {1e20f, "100000002004087734272"},
        {std::numeric_limits<float>::infinity(), "inf"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatSliderValue(value), text) << value;
}

TEST(OptionValues, ResolutionReadsWidthByHeight)
{
    EXPECT_EQ(formatResolution({1366, 768}), "1366x768");
    EXPECT_EQ(formatResolution({0, 0}), "0x0");
}

TEST(OptionValues, EachSizeIsListedOnceInTheOrderOfTheModes)
{
    // As the system lists them: every size once per colour depth.
    const std::vector<sf::VideoMode> modes = {{1920, 1080, 32}, {1920, 1080, 24}, {1280, 720, 32},
                                              {1920, 1080, 16}, {1280, 720, 24},  {800, 600, 32}};
    const std::vector<sf::Vector2u> expected = {{1920, 1080}, {1280, 720}, {800, 600}};
    EXPECT_EQ(listResolutions(modes), expected);
    EXPECT_TRUE(listResolutions({}).empty());
}

TEST(OptionValues, MenuCycleStepsWrapAroundTheTabs)
{
    struct Case
    {
        std::size_t count;
        int selected;
        int step;
        std::size_t expected;
    };
    // Steps wrap modulo the count: from tab 0, a step of -1 on four tabs gives 3. With nothing
    // selected, -1 - 1 = -2 wraps to 2, and a single tab always gives 0.
    const std::vector<Case> cases = {{4, 0, -1, 3},
                                     {4, 0, +1, 1},
                                     {4, 3, +1, 0},
                                     {4, 2, -1, 1},
                                     // With no tab selected (-1) the sum is taken as it stands.
                                     {4, -1, +1, 0},
                                     {4, -1, -1, 2},
                                     {1, 0, -1, 0},
                                     {1, -1, -1, 0},
                                     {1, 0, +1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(cycledTabIndex(c.count, c.selected, c.step), c.expected)
            << c.count << " tabs, selected " << c.selected << ", step " << c.step;
}

} // namespace
