/*
 * Moves a drawn cursor each frame from either the mouse or the controller's cursor direction, then
 * pulls the system mouse under it when needed. update reads the input, calls nextCursorPosition
 * and then mouseWarpFor, and draw places the sprite at the kept position.
 */
#include "services/SoftwareCursor.hpp"

#include "framework/FrameTime.hpp"
#include "services/InputController.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>

#include <algorithm>

sf::Vector2f nextCursorPosition(sf::Vector2f position, sf::Vector2f direction, sf::Vector2f mouse,
                                float cursorSpeed, float deltaTime, sf::Vector2u windowSize)
{
    if (direction == sf::Vector2f())
    {
        // A mouse on the corner pixel is taken for "not moved by anyone" (it
        // is where some systems park it), so the cursor stays put.
        return mouse == sf::Vector2f() ? position : mouse;
    }
    // Example: at (100, 100) with direction (1, 0), speed 300 and a frame of 0.016 s, the cursor
    // moves to (104.8, 100) before clamping.
    const sf::Vector2f moved = position + direction * cursorSpeed * deltaTime;
    return {std::clamp(moved.x, 0.f, static_cast<float>(windowSize.x)),
            std::clamp(moved.y, 0.f, static_cast<float>(windowSize.y))};
}

std::optional<sf::Vector2i> mouseWarpFor(sf::Vector2f position, sf::Vector2f direction, sf::Vector2f mouse)
{
    // Following the mouse needs no warp; a driven cursor, or a mouse on the corner pixel, gets the
    // mouse put at the cursor, so (104.8, 100) becomes (104, 100).
    if (direction == sf::Vector2f() && mouse != sf::Vector2f())
        return std::nullopt;
    // Truncated toward zero, as a cast does.
    return sf::Vector2i(static_cast<int>(position.x), static_cast<int>(position.y));
}

SoftwareCursor::SoftwareCursor(sf::RenderWindow& window, InputController& input, const sf::Texture& texture)
    : window(&window), input(&input), sprite(texture)
{
}

void SoftwareCursor::update(const yiv::FrameTime& frameTime, float cursorSpeed)
{
    const sf::Vector2f direction = input->getCursorDirection();
    const sf::Vector2f mouse(sf::Mouse::getPosition(*window));
    position =
        nextCursorPosition(position, direction, mouse, cursorSpeed, frameTime.deltaTime, window->getSize());
    if (const auto warp = mouseWarpFor(position, direction, mouse))
        sf::Mouse::setPosition(*warp, *window);
}

void SoftwareCursor::syncWithMouse()
{
    position = sf::Vector2f(sf::Mouse::getPosition(*window));
}

void SoftwareCursor::draw()
{
    sprite.setPosition(position);
    window->draw(sprite);
}
