#pragma once

// The small vocabulary the widget layer shares: text, colours and the
// alignment and docking choices a widget can be given.

#include <SFML/Graphics/Color.hpp>

#include <string>

namespace gui
{

// Text is UTF-8 throughout; it becomes an sf::String only when it is drawn.
using String = std::string;

using Color = sf::Color;

enum class HorizontalAlignment
{
    Left,
    Center,
    Right
};

enum class VerticalAlignment
{
    Top,
    Center,
    Bottom
};

// How a container places a child regardless of the child's own layouts:
// docked to one side (keeping its own size across the dock) or filling what
// the docked siblings leave free.
enum class AutoLayout
{
    Manual,
    Top,
    Left,
    Right,
    Bottom,
    Leftmost,
    Fill
};

} // namespace gui
