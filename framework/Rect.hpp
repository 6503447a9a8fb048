#pragma once

#include "framework/Object.hpp"

namespace yiv
{

// An axis-aligned hit area; every point of its border, corners included, is
// inside.
class Rect : public Object
{
public:
    Rect() = default;
    Rect(float x, float y, float width, float height) : Object({x, y}), size(width, height) {}
    Rect(const Rect&) = default;
    Rect& operator=(const Rect&) = default;

    bool contains(sf::Vector2f point) const
    {
        const float right = position.x + size.x;
        const float bottom = position.y + size.y;
        return position.x <= point.x && point.x <= right && position.y <= point.y && point.y <= bottom;
    }

    sf::Vector2f size;
};

} // namespace yiv
