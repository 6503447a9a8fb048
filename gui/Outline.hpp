#pragma once

// Four distances around a rectangle: the widths of a border or a padding.

#include <SFML/Graphics/Rect.hpp>

namespace gui
{

struct Outline
{
    constexpr Outline() = default;
    constexpr Outline(float all) : left(all), top(all), right(all), bottom(all) {}
    constexpr Outline(float horizontal, float vertical)
        : left(horizontal), top(vertical), right(horizontal), bottom(vertical)
    {
    }
    constexpr Outline(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    constexpr bool operator==(const Outline&) const = default;

    // The rectangle that remains inside `rect` once the outline is taken off,
    // never of negative size.
    sf::FloatRect shrink(const sf::FloatRect& rect) const
    {
        const float width = rect.width - left - right;
        const float height = rect.height - top - bottom;
        return {rect.left + left, rect.top + top, width > 0 ? width : 0, height > 0 ? height : 0};
    }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

using Borders = Outline;
using Padding = Outline;

} // namespace gui
