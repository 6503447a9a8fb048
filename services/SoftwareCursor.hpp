#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>

namespace sf
{
class RenderWindow;
class Texture;
} // namespace sf

namespace yiv
{
struct FrameTime;
}

class InputController;

// The cursor the program draws in place of the hidden system cursor, last in
// every screen. It follows the mouse, or, while the cursor actions are held,
// moves by itself and drags the system mouse along so that the GUI sees
// ordinary mouse moves.
class SoftwareCursor
{
public:
    // The window, the controller and the texture are not owned and must outlive
    // the cursor. It starts at (0, 0).
    SoftwareCursor(sf::RenderWindow& window, InputController& input, const sf::Texture& texture);

    // Once a frame before the events are polled; `cursorSpeed` in pixels per
    // second.
    void update(const yiv::FrameTime& frameTime, float cursorSpeed);

    // Jumps to the mouse, after the window was opened again.
    void syncWithMouse();

    // The sprite with its top-left corner at the cursor, in window pixels of
    // the window's current view.
    void draw();

    sf::Vector2f getPosition() const { return position; }

private:
    sf::RenderWindow* window;
    InputController* input;
    sf::Sprite sprite;
    sf::Vector2f position;
};

// Where the cursor goes this frame. At rest (`direction` exactly zero) it takes
// the mouse position, unclamped, unless the mouse stands exactly on the
// window's corner pixel (0, 0); otherwise it moves by direction * speed * dt
// and stays within 0..the window's size on each axis, both ends included.
sf::Vector2f nextCursorPosition(sf::Vector2f position, sf::Vector2f direction, sf::Vector2f mouse,
                                float cursorSpeed, float deltaTime, sf::Vector2u windowSize);

// Where the system mouse must be put under the cursor at `position` (whole
// pixels, truncated toward zero): while the cursor actions drive the cursor,
// and when the mouse stands on the corner pixel. Nothing while the cursor
// simply follows the mouse: putting the mouse where it was read would undo
// whatever move the player made since, and lose it.
std::optional<sf::Vector2i> mouseWarpFor(sf::Vector2f position, sf::Vector2f direction, sf::Vector2f mouse);
