#pragma once

// A palette-indexed pixel buffer with the few drawing operations the art
// needs. Everything is drawn on the CPU so the generator runs without a
// display, and indices (not blended colours) keep every picture inside the
// palette.

#include "tools/assetgen/Palette.hpp"

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace assetgen
{

class Canvas
{
public:
    Canvas(int width, int height, int fill = Clear);

    int width() const { return w; }
    int height() const { return h; }

    int get(int x, int y) const;
    void set(int x, int y, int c);

    void fill(int c);
    void fillRect(int x, int y, int rw, int rh, int c);
    void rect(int x, int y, int rw, int rh, int c);
    void line(int x0, int y0, int x1, int y1, int c);
    void fillCircle(int cx, int cy, int r, int c);
    void circle(int cx, int cy, int r, int c);
    void fillEllipse(int cx, int cy, int rx, int ry, int c);
    // Convex or concave polygon, filled by the even-odd rule on pixel centres.
    void fillPolygon(const std::vector<std::pair<float, float>>& points, int c);
    // Replaces every pixel of colour `from` inside the rectangle.
    void recolour(int from, int to);
    // Adds a one-pixel outline of colour c around every non-clear pixel.
    void outline(int c);
    // Ordered dither of two colours over a rectangle, `level` 0..16.
    void dither(int x, int y, int rw, int rh, int c, int level);

    // Copies src onto this canvas; clear pixels of src are skipped.
    void blit(const Canvas& src, int dx, int dy, int scale = 1);
    void blitRegion(const Canvas& src, int sx, int sy, int sw, int sh, int dx, int dy, int scale = 1);
    Canvas scaled(int factor) const;
    Canvas mirroredX() const;

    // Text in the project's pixel font, one font pixel per canvas pixel
    // times `scale`. Returns the width drawn.
    int text(int x, int y, std::string_view s, int c, int scale = 1);
    static int textWidth(std::string_view s, int scale = 1);

    sf::Image toImage() const;
    void savePng(const std::filesystem::path& path) const;

private:
    int w;
    int h;
    std::vector<std::uint8_t> px;
};

} // namespace assetgen
