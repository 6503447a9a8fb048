#include "tools/assetgen/Art.hpp"
#include "tools/assetgen/ArtKit.hpp"
#include "tools/assetgen/Synth.hpp"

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
    // One line, the words told apart by colour and a little air between them.
    struct Word
    {
        const char* text;
        int light;
        int dark;
    };
    const Word words[] = {
        {"Hollow", White, LightGrey}, {"Estate", LightGrey, Lavender}, {"Dreads", Red, Purple}};
    constexpr int gap = 2;
    int width = 4;
    for (const auto& word : words)
    {
        width += Canvas::textWidth(word.text) + gap;
    }
    Canvas text(width, 12);
    int x = 2;
    for (const auto& word : words)
    {
        Canvas w(Canvas::textWidth(word.text), 5);
        w.text(0, 0, word.text, word.light);
        // The lower rows shaded, as if lit from above.
        for (int y = 3; y < 5; ++y)
        {
            for (int px = 0; px < w.width(); ++px)
            {
                if (w.get(px, y) != Clear)
                {
                    w.set(px, y, word.dark);
                }
            }
        }
        text.blit(w, x, 2);
        x += w.width() + gap;
    }
    // Blood dripping from the bottom of "Dreads".
    const int dreads = x - gap - Canvas::textWidth("Dreads");
    const int drips[][2] = {{0, 3}, {5, 2}, {9, 4}, {13, 1}, {17, 3}, {22, 2}};
    for (const auto& d : drips)
    {
        text.fillRect(dreads + d[0], 7, 1, d[1], Red);
    }
    Canvas shadow = text;
    for (int y = 0; y < shadow.height(); ++y)
    {
        for (int px = 0; px < shadow.width(); ++px)
        {
            if (shadow.get(px, y) != Clear)
            {
                shadow.set(px, y, Purple);
            }
        }
    }
    text.outline(Black);
    Canvas logo(text.width(), text.height());
    logo.blit(shadow, 1, 1);
    logo.blit(text, 0, 0);
    return logo.scaled(4);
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
