/*
 * Fits the logical board into a window. computeLetterbox picks the filled axis and the scale once,
 * and the returned Letterbox then maps logical points and lengths to pixels from that result.
 */
#include "services/Letterbox.hpp"

#include "services/VirtualScreenSize.hpp"

namespace
{

const float logicalWidth = static_cast<float>(VIRTUAL_SCREEN_SIZE.x);
const float logicalHeight = static_cast<float>(VIRTUAL_SCREEN_SIZE.y);

} // namespace

float Letterbox::toWindowLength(float logicalLength) const
{
    return fillsWidth ? size.x * logicalLength / logicalWidth : size.y * logicalLength / logicalHeight;
}

Letterbox computeLetterbox(sf::Vector2u resolution)
{
    Letterbox box;
    box.size = {static_cast<float>(resolution.x), static_cast<float>(resolution.y)};
    const float w = box.size.x;
    const float h = box.size.y;
    // 128 / 228 >= W / H, compared without dividing by a height that may be zero.
    box.fillsWidth = logicalWidth * h >= logicalHeight * w;
    if (box.fillsWidth)
    {
        box.unit = w / logicalWidth;
        // The leftover height is split evenly above and below, which is (h - board height) / 2.
        // For example, a 256 by 600 window gives a unit of 2, a board 456 high and an offset of
        // 72.
        box.offset = {0.f, h > 0.f ? (1.f - logicalHeight * box.unit / h) * 0.5f * h : 0.f};
    }
    else
    {
        box.unit = h / logicalHeight;
        box.offset = {w > 0.f ? (1.f - logicalWidth * box.unit / w) * 0.5f * w : 0.f, 0.f};
    }
    return box;
}
