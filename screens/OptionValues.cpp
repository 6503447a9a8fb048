#include "screens/OptionValues.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

std::string formatSliderValue(float value)
{
    // Printed from a double rather than cast to an integer type, so that no
    // value (a huge one read from the settings file included) is out of range;
    // a fraction below zero truncates to "0", not "-0".
    const double whole = std::trunc(static_cast<double>(value));
    return fmt::format("{:.0f}", whole == 0.0 ? 0.0 : whole);
}

std::string formatResolution(sf::Vector2u size)
{
    return fmt::format("{}x{}", size.x, size.y);
}

std::vector<sf::Vector2u> listResolutions(const std::vector<sf::VideoMode>& modes)
{
    std::vector<sf::Vector2u> sizes;
    for (const sf::VideoMode& mode : modes)
    {
        const sf::Vector2u size(mode.width, mode.height);
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            sizes.push_back(size);
    }
    return sizes;
}

std::size_t cycledTabIndex(std::size_t tabCount, int selected, int step)
{
    // Formed as a signed sum and reduced as an unsigned 64-bit value.
    const auto sum = static_cast<std::int64_t>(tabCount) + selected + step;
    return static_cast<std::size_t>(static_cast<std::uint64_t>(sum) % tabCount);
}
