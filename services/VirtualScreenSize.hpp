#pragma once

#include "framework/Letterbox.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstdint>

// A size in whole units that the compiler knows, so that nothing derived from
// it at start-up can see it unset; SFML 2.5's vectors cannot be such constants.
// It converts to them wherever they are wanted.
struct VirtualScreenSize
{
    std::uint32_t x;
    std::uint32_t y;

    operator sf::Vector2u() const { return {x, y}; }
    operator sf::Vector2f() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

// The logical screen of the board, in board units; it is letterboxed into the window.
inline constexpr VirtualScreenSize VIRTUAL_SCREEN_SIZE{128, 228};

// The logical screen fitted into a window of `resolution` pixels.
inline yiv::Letterbox fitVirtualScreen(sf::Vector2u resolution)
{
    return yiv::fitLetterbox(VIRTUAL_SCREEN_SIZE, sf::Vector2f(resolution));
}
