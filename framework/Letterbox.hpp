#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace yiv
{

// How a logical area is fitted into a target of pixels with its aspect kept: a
// target as narrow as the area or narrower is filled across its width, a wider
// one down its height, and the area is centred on the other axis. One logical
// unit is `unit` pixels and the area's top-left corner lies at `offset`. The
// board in the window, the touch buttons on it, the pointer mapped back into
// it and a card in the gallery's canvas all use this one fit.
struct Letterbox
{
    sf::Vector2f logicalSize;
    sf::Vector2f targetSize;
    bool fillsWidth = true;
    float unit = 0.f;
    sf::Vector2f offset;

    // A logical point in target pixels.
    sf::Vector2f toTarget(sf::Vector2f logicalPoint) const { return offset + logicalPoint * unit; }

    // A target pixel as a logical point: the inverse of toTarget. A target
    // with a side of zero has no inverse (the unit is zero).
    sf::Vector2f toLogical(sf::Vector2f targetPoint) const { return (targetPoint - offset) / unit; }

    // A logical length in target pixels, computed from the filled side
    // (target width * length / logical width, or the same with the heights).
    float toTargetLength(float logicalLength) const;

    // The area's share of the target as a view's viewport, in fractions of the
    // target: exactly 0 to 1 across the filled side, centred on the other.
    sf::FloatRect getViewport() const;
};

// The fit of `logicalSize` into `targetSize`. A target with a side of zero
// gets a unit of zero and no division by zero.
Letterbox fitLetterbox(sf::Vector2f logicalSize, sf::Vector2f targetSize);

} // namespace yiv
