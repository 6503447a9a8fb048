#pragma once

// A window size that the display has no fullscreen mode for: going fullscreen
// from a window of that size, or picking any listed resolution, is sure to
// give the window another size.

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace hedtest
{

// 640x480 where the display offers no such mode, as a virtual display with
// only its own size does; else the first larger 4:3 size that it offers none
// for and that still fits on the desktop.
inline sf::Vector2u sizeWithoutFullscreenMode()
{
    const std::vector<sf::VideoMode>& modes = sf::VideoMode::getFullscreenModes();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    for (sf::Vector2u size(640, 480); size.x <= desktop.width && size.y <= desktop.height;
         size += sf::Vector2u(8, 6))
    {
        const auto sameSize = [&](const sf::VideoMode& mode)
        {
            return mode.width == size.x && mode.height == size.y;
        };
        if (std::none_of(modes.begin(), modes.end(), sameSize))
            return size;
    }
    throw std::runtime_error("the display has a fullscreen mode for every 4:3 size that fits on it");
}

} // namespace hedtest
