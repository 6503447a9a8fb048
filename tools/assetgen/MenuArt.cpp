#include "tools/assetgen/Art.hpp"
#include "tools/assetgen/ArtKit.hpp"
#include "tools/assetgen/PixelFont.hpp"
#include "tools/assetgen/Synth.hpp"

#include <algorithm>
#include <string_view>

namespace assetgen
{
namespace
{

void tree(Canvas& c, float x, float y, float angle, float length, int depth, Rng& rng)
{
    const float x1 = x + std::cos(angle) * length;
    const float y1 = y + std::sin(angle) * length;
    bar(c, x, y, x1, y1, std::max(1.0f, static_cast<float>(depth) * 0.9f), Black);
    if (depth == 0)
    {
        return;
    }
    const int branches = 2 + static_cast<int>(rng.next() % 2);
    for (int k = 0; k < branches; ++k)
    {
        const float spread = rng.uniform(-0.7f, 0.7f);
        tree(c, x1, y1, angle + spread, length * rng.uniform(0.55f, 0.8f), depth - 1, rng);
    }
}

void window(Canvas& c, int x, int y, int lit)
{
    c.fillRect(x, y, 5, 8, lit);
    c.fillRect(x + 2, y, 1, 8, Black);
    c.fillRect(x, y + 3, 5, 1, Black);
    c.set(x + 2, y - 1, lit == Black ? Black : Brown);
}

// The word in the pixel font at `scale`, its letters `spacing` pixels apart.
// Rows from `shadeFrom` down take the darker colour, as if lit from above.
Canvas lettering(std::string_view word, int scale, int spacing, int light, int dark, int shadeFrom)
{
    const int advance = PixelFont::glyphWidth * scale + spacing;
    const int count = static_cast<int>(word.size());
    Canvas c(count * advance - spacing, PixelFont::glyphHeight * scale);
    for (int i = 0; i < count; ++i)
    {
        c.text(i * advance, 0, word.substr(static_cast<std::size_t>(i), 1), light, scale);
    }
    for (int y = shadeFrom; y < c.height(); ++y)
    {
        for (int x = 0; x < c.width(); ++x)
        {
            if (c.get(x, y) != Clear)
            {
                c.set(x, y, dark);
            }
        }
    }
    return c;
}

} // namespace

Canvas makeCursor()
{
    const char* rows[] = {
        "#.........", "##........", "#W#.......", "#WW#......", "#WWW#.....",
        "#WWWW#....", "#WWWWW#...", "#WWWWWW#..", "#WWWWWWW#.", "#WWWWW####",
        "#WW#WW#...", "#W#.#WW#..", "##..#WW#..", "#....#WW#.", ".....####.",
    };
    Canvas c(10, 15);
    for (int y = 0; y < 15; ++y)
    {
        for (int x = 0; x < 10; ++x)
        {
            const char p = rows[y][x];
            c.set(x, y, p == '#' ? Black : p == 'W' ? White : Clear);
        }
    }
    // A touch of shade along the right edge of the arrow.
    for (int y = 3; y < 9; ++y)
    {
        c.set(y - 1, y, LightGrey);
    }
    return c.scaled(2);
}

Canvas makeMenuBackground()
{
    constexpr int w = 320;
    constexpr int h = 180;
    Canvas c(w, h, Night);
    // Night sky lightening toward the horizon.
    c.dither(0, 60, w, 30, DarkBlue, 4);
    c.dither(0, 90, w, 30, DarkBlue, 10);
    c.fillRect(0, 120, w, 60, DarkBlue);
    Rng rng(77);
    for (int k = 0; k < 70; ++k)
    {
        const int x = static_cast<int>(rng.next() % w);
        const int y = static_cast<int>(rng.next() % 90);
        c.set(x, y, k % 5 == 0 ? White : LightGrey);
    }
    // A full moon with its halo.
    Canvas halo(w, h);
    halo.dither(0, 0, w, h, DarkBlue, 8);
    halo.dither(0, 0, w, h, Lavender, 2);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const int dx = x - 254;
            const int dy = y - 44;
            if (dx * dx + dy * dy > 34 * 34)
            {
                halo.set(x, y, Clear);
            }
        }
    }
    c.blit(halo, 0, 0);
    c.fillCircle(254, 44, 22, Lavender);
    c.fillCircle(254, 44, 20, LightGrey);
    c.fillCircle(251, 41, 18, White);
    c.fillCircle(246, 38, 4, LightGrey);
    c.fillCircle(260, 50, 5, LightGrey);
    c.fillCircle(258, 34, 2, LightGrey);
    // Thin clouds across the moon.
    c.fillRect(220, 52, 70, 2, DarkBlue);
    c.fillRect(232, 56, 50, 1, DarkBlue);
    c.fillRect(200, 30, 40, 1, DarkBlue);
    // The mansion: a dark mass with towers and a few lit windows.
    Canvas m(w, h);
    m.fillRect(100, 78, 120, 72, Black);
    poly(m, {{96, 80}, {160, 48}, {224, 80}}, Black);
    m.fillRect(84, 60, 26, 90, Black); // left tower
    poly(m, {{80, 62}, {97, 22}, {114, 62}}, Black);
    m.fillRect(210, 66, 24, 84, Black); // right tower
    poly(m, {{206, 68}, {222, 34}, {238, 68}}, Black);
    m.fillRect(150, 40, 6, 14, Black); // chimney
    m.fillRect(96, 18, 1, 6, Black);
    m.fillRect(221, 30, 1, 6, Black);
    // Moonlight catches the edges that face the moon.
    shade(m, Black, DarkBlue, 1, -1);
    shade(m, Black, DarkBlue, 1, 0);
    c.blit(m, 0, 0);
    for (int col = 0; col < 7; ++col)
    {
        for (int row = 0; row < 3; ++row)
        {
            const int lit = (col * 7 + row * 3) % 11 == 0 ? Yellow : (col + row) % 5 == 1 ? Orange : Black;
            window(c, 110 + col * 15, 88 + row * 18, lit);
        }
    }
    window(c, 94, 72, Red);
    window(c, 219, 80, Black);
    window(c, 219, 100, Orange);
    c.fillRect(152, 130, 16, 20, Purple); // the front door, ajar
    c.fillRect(160, 130, 2, 20, Yellow);
    // Dead trees on both sides.
    Rng treeRng(5);
    tree(c, 30, 180, -1.45f, 40, 5, treeRng);
    tree(c, 292, 180, -1.7f, 44, 5, treeRng);
    tree(c, 62, 170, -1.6f, 22, 4, treeRng);
    // Ground and creeping fog.
    c.fillRect(0, 150, w, 30, Black);
    c.dither(0, 138, w, 12, Lavender, 2);
    c.dither(0, 146, w, 10, DarkBlue, 6);
    c.dither(0, 156, w, 8, Lavender, 3);
    // The iron gate in front.
    for (int x = 4; x < w; x += 9)
    {
        if (x > 140 && x < 180)
        {
            continue;
        }
        c.fillRect(x, 150, 2, 30, Black);
        poly(c,
             {{static_cast<float>(x) - 1, 151},
              {static_cast<float>(x) + 1, 145},
              {static_cast<float>(x) + 3, 151}},
             Black);
    }
    c.fillRect(0, 158, 140, 2, Black);
    c.fillRect(181, 158, w - 181, 2, Black);
    c.fillRect(0, 172, 140, 2, Black);
    c.fillRect(181, 172, w - 181, 2, Black);
    return c;
}

Canvas makeLogo()
{
    // The main menu draws the logo three menu rows (93 pixels) high at the
    // default scale: 31 rows of art, stored at three screen pixels each, land
    // on whole pixels there. Two lines keep it inside the content column of a
    // window 360 pixels wide.
    constexpr int artHeight = 31;
    constexpr int pixelSize = 3;
    const Canvas name = lettering("HOLLOW ESTATE", 1, 2, White, LightGrey, 3);
    const Canvas dreads = lettering("DREADS", 3, 3, Red, Purple, 10);
    // Blood running from the bottom of "DREADS", each drip ending in a drop.
    const int drips[][2] = {{1, 2}, {13, 3}, {26, 1}, {31, 2}, {43, 3}, {50, 1}, {63, 2}};
    Canvas blood(dreads.width(), dreads.height() + 4);
    blood.blit(dreads, 0, 0);
    for (const auto& [x, length] : drips)
    {
        blood.fillRect(x, dreads.height(), 1, length, Red);
        blood.fillRect(x, dreads.height() + length, 2, 1, Red);
    }

    // A row of air above, an outline all round, a row of air between the
    // lines' outlines and the shadow below.
    constexpr int gap = 3;
    Canvas text(std::max(name.width(), blood.width()) + 2, artHeight - 1);
    text.blit(name, (text.width() - name.width()) / 2, 2);
    text.blit(blood, (text.width() - blood.width()) / 2, 2 + name.height() + gap);
    text.outline(Black);
    // A dark rim down and to the right lifts the letters off the night sky.
    Canvas shadow = text;
    for (const int c : {Black, White, LightGrey, Red})
    {
        shadow.recolour(c, Purple);
    }
    Canvas logo(text.width() + 1, artHeight);
    logo.blit(shadow, 1, 1);
    logo.blit(text, 0, 0);
    return logo.scaled(pixelSize);
}

Canvas makeCheckmark()
{
    Canvas l(16, 16);
    bar(l, 2.5f, 8.5f, 6.5f, 12.5f, 3, Green);
    bar(l, 6.5f, 12.5f, 13.5f, 3.5f, 3, Green);
    shade(l, Green, DarkGreen, 1, 1);
    Canvas c(16, 16);
    stamp(c, l);
    return c.scaled(4);
}

} // namespace assetgen
