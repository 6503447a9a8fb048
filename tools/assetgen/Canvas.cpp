/*
 * Stores a picture as one palette index per pixel in a row-major byte vector and draws shapes,
 * text and other canvases into it. Every write goes through set, which drops out-of-range pixels,
 * and every read goes through get, which returns Clear outside the canvas, so shapes may hang off
 * the edges. Blits skip Clear source pixels, which lets pictures be built in layers. toImage maps
 * each index through colour() into an sf::Image, and savePng writes that image to disk, throwing
 * on failure.
 */
#include "tools/assetgen/Canvas.hpp"

#include "tools/assetgen/PixelFont.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace assetgen
{

// Sizes the buffer to width*height bytes; fill is narrowed to uint8_t.
Canvas::Canvas(int width, int height, int fill)
    : w(width), h(height), px(static_cast<std::size_t>(width * height), static_cast<std::uint8_t>(fill))
{
}

int Canvas::get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h)
    {
        return Clear;
    }
    // Row-major: pixel (x, y) sits at index y*w + x.
    return px[static_cast<std::size_t>(y * w + x)];
}

void Canvas::set(int x, int y, int c)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
    {
        return;
    }
    px[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(c);
}

void Canvas::fill(int c)
{
    std::fill(px.begin(), px.end(), static_cast<std::uint8_t>(c));
}

void Canvas::fillRect(int x, int y, int rw, int rh, int c)
{
    // A zero or negative rw or rh leaves the loops empty, so nothing is drawn.
    for (int j = y; j < y + rh; ++j)
    {
        for (int i = x; i < x + rw; ++i)
        {
            set(i, j, c);
        }
    }
}

void Canvas::rect(int x, int y, int rw, int rh, int c)
{
    // Built from four one-pixel strips; the corners are written twice, which is harmless.
    fillRect(x, y, rw, 1, c);
    fillRect(x, y + rh - 1, rw, 1, c);
    fillRect(x, y, 1, rh, c);
    fillRect(x + rw - 1, y, 1, rh, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, int c)
{
    // Integer Bresenham that steps x, y or both. Tracing (0,0) to (3,1) gives dx=3, dy=-1, err=2
    // and the pixels (0,0), (1,0), (2,1), (3,1).
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true)
    {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
        {
            break;
        }
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillCircle(int cx, int cy, int r, int c)
{
    // Reuses the ellipse code, so filled circles get the same half-pixel padding.
    fillEllipse(cx, cy, r, r, c);
}

void Canvas::circle(int cx, int cy, int r, int c)
{
    for (int j = -r; j <= r; ++j)
    {
        for (int i = -r; i <= r; ++i)
        {
            const float d = std::sqrt(static_cast<float>(i * i + j * j));
            // Keeps pixels whose centre distance is in (r-0.5, r+0.5], a one-pixel ring; r=0 gives
            // just the centre.
            if (d <= r + 0.5f && d > r - 0.5f)
            {
                set(cx + i, cy + j, c);
            }
        }
    }
}

void Canvas::fillEllipse(int cx, int cy, int rx, int ry, int c)
{
    // The half-pixel padding keeps the axis tips: with rx=2, i=2 gives u=0.8 and u²=0.64, so the
    // pixel is drawn.
    const float fx = static_cast<float>(rx) + 0.5f;
    const float fy = static_cast<float>(ry) + 0.5f;
    for (int j = -ry; j <= ry; ++j)
    {
        for (int i = -rx; i <= rx; ++i)
        {
            const float u = static_cast<float>(i) / fx;
            const float v = static_cast<float>(j) / fy;
            if (u * u + v * v <= 1.0f)
            {
                set(cx + i, cy + j, c);
            }
        }
    }
}

void Canvas::fillPolygon(const std::vector<std::pair<float, float>>& pts, int c)
{
    if (pts.size() < 3)
    {
        // Fewer than three points enclose no area.
        return;
    }
    float minY = pts[0].second;
    float maxY = pts[0].second;
    for (const auto& p : pts)
    {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
    {
        const float sy = static_cast<float>(y) + 0.5f;
        std::vector<float> xs;
        for (std::size_t i = 0; i < pts.size(); ++i)
        {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex on the scanline once and never picks a horizontal
            // edge, so the division below never divides by zero.
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
            {
                xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
            }
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings are filled in pairs; a lone last crossing is ignored.
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
        {
            // Fills the pixels whose centres lie inside the span: crossings 2.0 and 5.0 give x =
            // ceil(1.5)=2 to floor(4.5)=4.
            for (int x = static_cast<int>(std::ceil(xs[k] - 0.5f));
                 x <= static_cast<int>(std::floor(xs[k + 1] - 0.5f)); ++x)
            {
                set(x, y, c);
            }
        }
    }
}

void Canvas::recolour(int from, int to)
{
    // Scans the whole buffer; a from outside 0..255 never matches a uint8_t pixel.
    for (auto& p : px)
    {
        if (p == from)
        {
            p = static_cast<std::uint8_t>(to);
        }
    }
}

void Canvas::outline(int c)
{
    // Neighbours are read from the snapshot, so new outline pixels do not themselves grow more
    // outline. Off-canvas neighbours count as Clear.
    const Canvas copy = *this;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            if (copy.get(x, y) != Clear)
            {
                continue;
            }
            if (copy.get(x - 1, y) != Clear || copy.get(x + 1, y) != Clear || copy.get(x, y - 1) != Clear ||
                copy.get(x, y + 1) != Clear)
            {
                set(x, y, c);
            }
        }
    }
}

void Canvas::dither(int x, int y, int rw, int rh, int c, int level)
{
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int j = y; j < y + rh; ++j)
    {
        for (int i = x; i < x + rw; ++i)
        {
            // The 4x4 Bayer threshold sets level of every 16 pixels: 0 draws none, 8 draws half,
            // 16 draws all. The pattern is tied to absolute coordinates, so neighbouring dithers
            // line up.
            if (bayer[j & 3][i & 3] < level)
            {
                set(i, j, c);
            }
        }
    }
}

void Canvas::blit(const Canvas& src, int dx, int dy, int scale)
{
    blitRegion(src, 0, 0, src.w, src.h, dx, dy, scale);
}

void Canvas::blitRegion(const Canvas& src, int sx, int sy, int sw, int sh, int dx, int dy, int scale)
{
    for (int j = 0; j < sh; ++j)
    {
        for (int i = 0; i < sw; ++i)
        {
            // Reading through get makes any part of the region outside src come back Clear, and it
            // is skipped.
            const int c = src.get(sx + i, sy + j);
            if (c == Clear)
            {
                continue;
            }
            // Each source pixel becomes a scale×scale block; a scale of 0 draws nothing.
            fillRect(dx + i * scale, dy + j * scale, scale, scale, c);
        }
    }
}

Canvas Canvas::scaled(int factor) const
{
    // The new canvas starts Clear, and blit copies every non-clear pixel as a factor-sized block.
    Canvas out(w * factor, h * factor);
    out.blit(*this, 0, 0, factor);
    return out;
}

Canvas Canvas::mirroredX() const
{
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            out.set(w - 1 - x, y, get(x, y));
        }
    }
    return out;
}

int Canvas::text(int x, int y, std::string_view s, int c, int scale)
{
    int cx = x;
    for (char ch : s)
    {
        for (int gy = 0; gy < PixelFont::glyphHeight; ++gy)
        {
            for (int gx = 0; gx < PixelFont::glyphWidth; ++gx)
            {
                if (PixelFont::pixel(ch, gx, gy))
                {
                    fillRect(cx + gx * scale, y + gy * scale, scale, scale, c);
                }
            }
        }
        // Every character moves the pen by the same advance, drawn or not.
        cx += PixelFont::advance * scale;
    }
    return cx - x;
}

int Canvas::textWidth(std::string_view s, int scale)
{
    if (s.empty())
    {
        return 0;
    }
    // One scaled font column narrower than text returns for the same string.
    return (static_cast<int>(s.size()) * PixelFont::advance - 1) * scale;
}

sf::Image Canvas::toImage() const
{
    sf::Image image;
    image.create(static_cast<unsigned>(w), static_cast<unsigned>(h), sf::Color::Transparent);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), colour(get(x, y)));
        }
    }
    return image;
}

void Canvas::savePng(const std::filesystem::path& path) const
{
    // SFML chooses the format from the file extension; failure becomes a runtime_error that names
    // the path.
    if (!toImage().saveToFile(path.string()))
    {
        throw std::runtime_error("could not write " + path.string());
    }
}

} // namespace assetgen
