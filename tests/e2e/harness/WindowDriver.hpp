#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

struct _XDisplay;

namespace e2e
{

enum class MouseButton : unsigned
{
    Left = 1,
    Middle = 2,
    Right = 3
};

// Plays a user at one top-level window of an X display: real pointer and key
// events through the XTest extension, the window manager's close message, and
// pictures of what the window shows. Points are window pixels.
class WindowDriver
{
public:
    // The first viewable top-level window with this title, once it appears;
    // nothing when `timeout` runs out or `keepWaiting` says to give up (the
    // program ended, say).
    static std::optional<WindowDriver> waitForWindow(_XDisplay* display, const std::string& title,
                                                     std::chrono::milliseconds timeout,
                                                     const std::function<bool()>& keepWaiting);

    // Where a window without a window manager may have been put partly off the
    // screen: moved to the screen's top-left corner.
    void moveToOrigin();

    sf::Vector2i position() const;
    sf::Vector2u size() const;
    // The override-redirect flag a fullscreen window sets to bypass any manager.
    bool bypassesWindowManager() const;

    void moveMouse(sf::Vector2i point);
    void pressButton(MouseButton button);
    void releaseButton(MouseButton button);
    // Moves there, presses and releases, with a frame's worth of time between
    // the steps, so that a program polling once a frame sees each of them.
    void click(sf::Vector2i point, MouseButton button = MouseButton::Left);
    // Press at `from`, move in `steps` to `to`, release; paced like click.
    void drag(sf::Vector2i from, sf::Vector2i to, int steps = 8, MouseButton button = MouseButton::Left);
    // Holds the key down long enough to outlast a frame. `keySymbol` is an
    // X key symbol such as XK_Escape.
    void holdKey(unsigned long keySymbol,
                 std::chrono::milliseconds duration = std::chrono::milliseconds(100));

    // Holds the key down until the window shows what `condition` waits for,
    // then lets it go: a program that polls the keyboard once a frame sees it
    // however long its frames take. The picture, or nothing on a timeout.
    std::optional<sf::Image> holdKeyUntil(unsigned long keySymbol,
                                          const std::function<bool(const sf::Image&)>& condition,
                                          std::chrono::milliseconds timeout);

    // What a window manager sends when the user closes the window.
    void requestClose();

    // The window's picture; an empty image when it cannot be read (it is gone).
    sf::Image capture() const;

    // Captures until `condition` holds; the first picture that meets it, or
    // nothing when the time runs out or `keepWaiting` says to give up.
    std::optional<sf::Image> waitForPicture(const std::function<bool(const sf::Image&)>& condition,
                                            std::chrono::milliseconds timeout,
                                            const std::function<bool()>& keepWaiting = {}) const;

    unsigned long windowId() const { return window; }

private:
    WindowDriver(_XDisplay* display, unsigned long window) : display(display), window(window) {}

    sf::Vector2i toScreen(sf::Vector2i point) const;

    _XDisplay* display;
    unsigned long window;
};

// Polls `condition` every few milliseconds until it holds or `timeout` runs out.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

} // namespace e2e
