/*
 * The first answer is cached in a function-local static, which the language initialises exactly
 * once, even when the first calls come from several threads.
 */
#include "platform/DesktopResolution.hpp"

#include <SFML/Window/VideoMode.hpp>

#include <cstdlib>

namespace platform
{

namespace
{

sf::Vector2u askDesktopResolution()
{
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts the same as an unset one.
    if (display == nullptr || *display == '\0')
        return {1280, 720};
    const sf::VideoMode mode = sf::VideoMode::getDesktopMode();
    return {mode.width, mode.height};
}

} // namespace

sf::Vector2u desktopResolution()
{
    static const sf::Vector2u resolution = askDesktopResolution();
    return resolution;
}

} // namespace platform
