#pragma once

#include <SFML/System/Vector2.hpp>

#include <string>

namespace yiv
{

// What a window is opened with, and what closing it reports back.
struct WindowConfig
{
    sf::Vector2u resolution;
    std::string title;
    bool fullscreen = false;
};

} // namespace yiv
