#pragma once

#include "framework/Object.hpp"

#include <SFML/Graphics/Color.hpp>

namespace yiv
{

class Window;

// A circular hit area around its centre; the rim itself is outside.
class Circle : public Object
{
public:
    Circle() = default;
    Circle(sf::Vector2f centre, float radius) : Object(centre), radius(radius) {}
    Circle(const Circle&) = default;
    Circle& operator=(const Circle&) = default;

    bool contains(sf::Vector2f point) const
    {
        const float dx = point.x - position.x;
        const float dy = point.y - position.y;
        return radius * radius > dx * dx + dy * dy;
    }

    // Draws the circle as a filled disc through the window's current view.
    void drawFilled(Window& window, sf::Color colour) const;

    float radius = 0.f;
};

} // namespace yiv
