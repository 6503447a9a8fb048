#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

namespace e2e
{

// The pixels of a text, cut to their bounding box: the shape of the words,
// whatever colours they were drawn in and wherever they lie.
struct InkMask
{
    sf::Vector2i size;
    // Row by row, size.x a row.
    std::vector<bool> ink;

    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y * size.x + x)]; }
    bool empty() const { return ink.empty(); }
};

// The ink inside `area` of `picture`: the pixels that stand out from
// `background` by more than half as much as the most outstanding one, so that
// a glyph's smoothed rim counts the same whatever its colour. Empty when
// nothing there stands out.
InkMask inkWithin(const sf::Image& picture, const sf::IntRect& area, sf::Color background);

// How alike two texts look: the share of their ink that coincides
// (intersection over union), at the best alignment within a pixel either way;
// 0 when either is empty or their boxes differ by more than a pixel.
double likeness(const InkMask& a, const InkMask& b);

} // namespace e2e
