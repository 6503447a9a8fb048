/*
 * Computes an aspect-keeping fit of a logical area into a target. fitLetterbox chooses the filled
 * side, the pixel unit and the centring offset once, and the member functions then turn that
 * stored fit into lengths and a viewport.
 */
#include "framework/Letterbox.hpp"

namespace yiv
{

float Letterbox::toTargetLength(float logicalLength) const
{
    // Example: a logical area of 200x100 in an 800x600 target fills the width, so a length of 10
    // becomes 800 * 10 / 200 = 40 pixels.
    return fillsWidth ? targetSize.x * logicalLength / logicalSize.x
                      : targetSize.y * logicalLength / logicalSize.y;
}

sf::FloatRect Letterbox::getViewport() const
{
    if (fillsWidth)
    {
        // The logical height in pixels as a share of the target height. In the example that is 100
        // * 4 / 600 = 2/3, so the viewport's top is at 1/6.
        const float height = targetSize.y > 0.f ? logicalSize.y * unit / targetSize.y : 0.f;
        return {0.f, (1.f - height) / 2.f, 1.f, height};
    }
    const float width = targetSize.x > 0.f ? logicalSize.x * unit / targetSize.x : 0.f;
    return {(1.f - width) / 2.f, 0.f, width, 1.f};
}

Letterbox fitLetterbox(sf::Vector2f logicalSize, sf::Vector2f targetSize)
{
    Letterbox box;
    box.logicalSize = logicalSize;
    box.targetSize = targetSize;
    const float w = targetSize.x;
    const float h = targetSize.y;
    // L.x / L.y >= W / H, compared without dividing by a height that may be zero.
    box.fillsWidth = logicalSize.x * h >= logicalSize.y * w;
    // Equal aspects count as filling the width, because the test uses >=.
    if (box.fillsWidth)
    {
        box.unit = w / logicalSize.x;
        // Half the unused height. In the example the offset is (1 - 400 / 600) * 0.5 * 600 = 100
        // pixels down.
        box.offset = {0.f, h > 0.f ? (1.f - logicalSize.y * box.unit / h) * 0.5f * h : 0.f};
    }
    else
    {
        box.unit = h / logicalSize.y;
        box.offset = {w > 0.f ? (1.f - logicalSize.x * box.unit / w) * 0.5f * w : 0.f, 0.f};
    }
    return box;
}

} // namespace yiv
