#pragma once

// Small drawing helpers shared by the art files.

#include "tools/assetgen/Canvas.hpp"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace assetgen
{

using Points = std::vector<std::pair<float, float>>;

inline void poly(Canvas& c, Points pts, int colour)
{
    c.fillPolygon(pts, colour);
}

// A thick line as a quad.
inline void bar(Canvas& c, float x0, float y0, float x1, float y1, float width, int colour)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0f)
    {
        return;
    }
    const float nx = -dy / len * width / 2.0f;
    const float ny = dx / len * width / 2.0f;
    c.fillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, colour);
}

// Draws the layer with a black outline onto the target.
inline void stamp(Canvas& target, Canvas layer, int dx = 0, int dy = 0, int outlineColour = Black)
{
    layer.outline(outlineColour);
    target.blit(layer, dx, dy);
}

// Recolours the pixels of colour `from` whose neighbour at (dx, dy) is clear:
// a rim of light or shadow along one side of a shape.
inline void shade(Canvas& layer, int from, int to, int dx, int dy)
{
    const Canvas copy = layer;
    for (int y = 0; y < layer.height(); ++y)
    {
        for (int x = 0; x < layer.width(); ++x)
        {
            if (copy.get(x, y) == from && copy.get(x + dx, y + dy) == Clear)
            {
                layer.set(x, y, to);
            }
        }
    }
}

// A spade from a 7 by 7 bitmap, so it reads as a spade even when small.
inline void spade(Canvas& l, int cx, int cy, int scale, int colour)
{
    const char* rows[] = {"...#...", "..###..", ".#####.", "#######", "#######", "##.#.##", "..###.."};
    for (int y = 0; y < 7; ++y)
    {
        for (int x = 0; x < 7; ++x)
        {
            if (rows[y][x] == '#')
            {
                l.fillRect(cx + (x - 3) * scale - scale / 2, cy + (y - 3) * scale - scale / 2, scale, scale,
                           colour);
            }
        }
    }
}

inline void diamond(Canvas& l, int cx, int cy, int s, int colour, float widthFactor = 0.75f)
{
    const float x = static_cast<float>(cx) + 0.5f;
    const float y = static_cast<float>(cy) + 0.5f;
    const float w = static_cast<float>(s) * widthFactor;
    poly(l, {{x, y - static_cast<float>(s)}, {x + w, y}, {x, y + static_cast<float>(s)}, {x - w, y}}, colour);
}

} // namespace assetgen
