#pragma once

#include <SFML/System/Vector2.hpp>

// How the logical screen (VIRTUAL_SCREEN_SIZE) is fitted into a window of `size`
// pixels: a window as narrow as the board or narrower is filled across its width, a
// wider one down its height, and the board is centred on the other axis. One board
// unit is `unit` pixels and the board's top-left corner lies at `offset`.
struct Letterbox
{
    sf::Vector2f size;
    bool fillsWidth = true;
    float unit = 0.f;
    sf::Vector2f offset;

    // A logical point in window pixels.
    sf::Vector2f toWindow(sf::Vector2f logicalPoint) const { return offset + logicalPoint * unit; }

    // A logical length in window pixels, computed from the filled side
    // (W * length / 128 or H * length / 228).
    float toWindowLength(float logicalLength) const;
};

// The letterbox of a window of `resolution` pixels. A window with a side of zero
// gets a unit of zero and no division by zero.
Letterbox computeLetterbox(sf::Vector2u resolution);
