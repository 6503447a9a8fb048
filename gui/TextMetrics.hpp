#pragma once

// Measuring and breaking text the way the widgets draw it. Text is UTF-8.

#include "gui/Basics.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>
#include <vector>

namespace gui
{

struct TextMetrics
{
    // From the top of a line to the top of the next.
    float lineSpacing = 0;
    // Where capital letters start below a line's top, and how tall they are:
    // what the eye centres on.
    float capTop = 0;
    float capHeight = 0;
};

TextMetrics measureFont(const sf::Font& font, unsigned int characterSize);

// The advance of the whole text on one line, in pixels.
float textWidth(const sf::Font& font, unsigned int characterSize, const String& text);

// Splits at explicit line breaks, then wraps each line at spaces so that no
// line is wider than `maxWidth`; a word wider than that is broken between
// characters. `maxWidth` <= 0 wraps nothing.
std::vector<String> wrapText(const sf::Font& font, unsigned int characterSize, const String& text,
                             float maxWidth);

sf::Text makeText(const sf::Font& font, unsigned int characterSize, const String& text);

} // namespace gui
