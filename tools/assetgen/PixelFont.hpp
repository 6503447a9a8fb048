#pragma once

// The project's own pixel font: one 3 by 5 bitmap per printable ASCII
// character, advanced by 4 pixels. The same table draws the text baked into
// pictures and becomes the outlines of the TrueType fonts, so both look alike.

#include <array>
#include <cstdint>

namespace assetgen
{

struct PixelFont
{
    static constexpr int glyphWidth = 3;
    static constexpr int glyphHeight = 5;
    static constexpr int advance = 4;
    static constexpr char first = ' ';
    static constexpr char last = '~';

    // Row r (0 at the top) of character c; bit 2 is the leftmost pixel.
    // Characters outside the table give the rows of a hollow box.
    static const std::array<std::uint8_t, glyphHeight>& rows(char c);

    static bool pixel(char c, int x, int y) { return (rows(c)[static_cast<std::size_t>(y)] >> (2 - x)) & 1; }
};

} // namespace assetgen
