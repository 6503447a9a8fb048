#pragma once

// The sixteen colours every picture of the game is drawn in. Keeping the art
// to one small palette is what makes the sheets, menus and pages read as one
// game; the names say what each colour is mostly used for.

#include <SFML/Graphics/Color.hpp>

#include <array>

namespace assetgen
{

enum Pal : int
{
    Black,    // (0, 0, 0): outlines and the deepest shadow
    Night,    // (17, 29, 53): the board's and the menus' background
    DarkBlue, // (29, 43, 83)
    Purple,   // (126, 37, 83): dried blood, dark wood
    DarkGreen,
    Brown,
    DarkGrey,
    LightGrey,
    White, // (255, 241, 232): text
    Red,   // (255, 0, 77): blood, danger, the infection
    Orange,
    Yellow, // (255, 236, 39): floating texts, brass
    Green,
    Blue,
    Lavender,
    Peach,
    Clear // not a palette entry: fully transparent
};

inline const std::array<sf::Color, 17> palette{{
    {0, 0, 0},
    {17, 29, 53},
    {29, 43, 83},
    {126, 37, 83},
    {0, 135, 81},
    {171, 82, 54},
    {95, 87, 79},
    {194, 195, 199},
    {255, 241, 232},
    {255, 0, 77},
    {255, 163, 0},
    {255, 236, 39},
    {0, 228, 54},
    {41, 173, 255},
    {131, 118, 156},
    {255, 204, 170},
    {0, 0, 0, 0},
}};

inline sf::Color colour(int index)
{
    return palette[static_cast<std::size_t>(index)];
}

} // namespace assetgen
