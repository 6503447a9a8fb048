#pragma once

// Builds a TrueType font file from the pixel font: every glyph becomes the
// outline of its lit pixels, so the font renders crisp wherever the character
// size is a multiple of the glyph height.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen
{

struct FontMetrics
{
    std::string familyName;
    // Vertical metrics in font pixels: the glyphs stand on the baseline and
    // reach `ascent` pixels up; the line height is ascent + descent + lineGap.
    int ascent = 5;
    int descent = 1;
    int lineGap = 0;
};

// Units per font pixel: a power of two so every outline point is exact.
inline constexpr int unitsPerPixel = 128;

std::vector<std::uint8_t> buildTrueTypeFont(const FontMetrics& metrics);

// The closed outlines of a bitmap: lists of corner points (x right, y up, in
// pixels), clockwise around ink and counter-clockwise around holes.
using Contour = std::vector<std::pair<int, int>>;
std::vector<Contour> traceOutlines(const std::vector<std::vector<bool>>& inkRowsTopDown);

} // namespace assetgen
