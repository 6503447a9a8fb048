/*
 * Draws a circle as a filled disc through whatever view the window currently has.
 */
#include "framework/Circle.hpp"

#include "framework/Window.hpp"

#include <SFML/Graphics/CircleShape.hpp>

namespace yiv
{

void Circle::drawFilled(Window& window, sf::Color colour) const
{
    sf::CircleShape disc(radius);
    // An origin at the radius puts the disc's centre, not its corner, on position.
    disc.setOrigin(radius, radius);
    disc.setPosition(position);
    disc.setFillColor(colour);
    window.renderWindow.draw(disc);
}

} // namespace yiv
