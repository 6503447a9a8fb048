#pragma once

#include <SFML/System/Vector2.hpp>

namespace yiv
{

// Base of the hit areas: a shape with a reference point in the logical units of
// whatever view it is used with.
class Object
{
public:
    Object() = default;
    explicit Object(sf::Vector2f position) : position(position) {}
    virtual ~Object() = default;

    virtual const sf::Vector2f& getPosition() const { return position; }
    virtual void setPosition(const sf::Vector2f& newPosition) { position = newPosition; }
    virtual void move(const sf::Vector2f& offset) { position += offset; }

    sf::Vector2f position;

protected:
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace yiv
