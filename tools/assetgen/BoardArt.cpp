/*
 * Draws the board, card and icon sheets from code in the palette. Each sheet is a Sheet whose
 * frames are Canvas pictures placed by index with put. Frames are built from small helpers:
 * wallpaper, slot and label for the board; highlight for drop targets; cardFace and cardBack for
 * cards; burst and layered, outlined drawings for icons. The board states share one base picture.
 * Each highlighted state draws on its own copy, so no state carries another's marks.
 */
#include "tools/assetgen/Art.hpp"
#include "tools/assetgen/ArtKit.hpp"

#include <array>

namespace assetgen
{
namespace
{

// The board's size in pixels. Every board frame and both backdrops use it.
constexpr int boardW = 128;
constexpr int boardH = 228;

// x and y are the top-left corner; w and h are the width and height.
struct Area
{
    int x, y, w, h;
};

// The board's drop targets, rounded out to whole pixels.
constexpr Area mainCardArea{6, 27, 76, 114};
// The inventory area overlaps the bottom of the health area. Each is highlighted in its own frame,
// so the overlap never shows twice.
constexpr Area healthBarArea{0, 150, 128, 24};
constexpr Area discardArea{83, 66, 45, 81};
constexpr Area inventoryArea{0, 147, 128, 81};
// Slots start 43 or 44 pixels apart (8, 51, 95). choiceBackdrop computes the same x positions.
constexpr Area slotAreas[3] = {{8, 182, 26, 38}, {51, 182, 26, 38}, {95, 182, 26, 38}};

// Faded damask wallpaper: the old mansion behind the cards.
void wallpaper(Canvas& c)
{
    // The motif repeats every 16 pixels. Alternate rows shift by 8, so the repeats form a diagonal
    // lattice.
    c.fill(Night);
    for (int y = 0; y < boardH; y += 16)
    {
        // Runs to boardW + 8 so that shifted motifs cut by the right edge still draw their left
        // half.
        for (int x = (y / 16) % 2 * 8; x < boardW + 8; x += 16)
        {
            c.set(x, y + 2, DarkBlue);
            c.fillRect(x - 1, y + 3, 3, 1, DarkBlue);
            c.fillRect(x - 2, y + 4, 5, 2, DarkBlue);
            c.fillRect(x - 1, y + 6, 3, 1, DarkBlue);
            c.set(x, y + 7, DarkBlue);
            c.set(x - 3, y + 5, DarkBlue);
            c.set(x + 3, y + 5, DarkBlue);
        }
    }
    // A Night dither over the whole board comes last, over the motif.
    c.dither(0, 0, boardW, boardH, Night, 8);
}

// A one-pixel DarkBlue border outside the given area, with a black inside.
void slot(Canvas& c, int x, int y, int w, int h)
{
    c.fillRect(x - 1, y - 1, w + 2, h + 2, DarkBlue);
    c.fillRect(x, y, w, h, Black);
    c.dither(x, y, w, h, Night, 4);
}

void label(Canvas& c, int centreX, int y, const char* text, int colour)
{
    // Integer halving: text 17 pixels wide starts 8 to the left of the centre.
    c.text(centreX - Canvas::textWidth(text) / 2, y, text, colour);
}

Canvas baseBoard()
{
    Canvas c(boardW, boardH);
    wallpaper(c);
    // The top bar behind the three touch buttons.
    c.fillRect(0, 0, boardW, 22, Black);
    c.fillRect(0, 22, boardW, 1, DarkBlue);
    c.fillRect(0, 21, boardW, 1, Purple);
    // Dots every four pixels at x 26 to 46, repeated 54 to the right at 80 to 100.
    for (int x = 26; x < 50; x += 4)
    {
        c.set(x, 11, DarkBlue);
        c.set(x + 54, 11, DarkBlue);
    }
    // Main card, deck and discard pile.
    slot(c, mainCardArea.x, mainCardArea.y, mainCardArea.w, mainCardArea.h);
    label(c, 44, 80, "draw", DarkBlue);
    slot(c, 94, 27, 26, 38);
    label(c, 107, 68, "deck", LightGrey);
    slot(c, 94, 102, 26, 38);
    label(c, 107, 95, "discard", LightGrey);
    // Health: a trough for the hearts.
    c.fillRect(4, 147, 80, 15, DarkBlue);
    c.fillRect(5, 148, 78, 13, Black);
    c.dither(5, 148, 78, 13, Purple, 2);
    // Infection gauge.
    c.fillRect(89, 147, 36, 27, Red);
    c.fillRect(90, 148, 34, 25, Black);
    c.dither(90, 148, 34, 25, Purple, 3);
    label(c, 107, 151, "virus", Red);
    // Inventory.
    c.fillRect(0, 174, boardW, 1, DarkBlue);
    c.fillRect(0, 175, boardW, boardH - 175, Black);
    c.dither(0, 175, boardW, boardH - 175, Night, 8);
    label(c, 64, 176, "inventory", LightGrey);
    for (const auto& s : slotAreas)
    {
        slot(c, s.x, s.y, 25, 38);
    }
    return c;
}

// Marks a drop target: a tinted glow with a bright edge around the area, so
// it still shows where a card covers the area itself.
void highlight(Canvas& c, const Area& a, int colour)
{
    // The glow covers three pixels beyond the area on every side. The two rectangles form a
    // two-pixel edge at distances 2 and 3.
    c.dither(a.x - 3, a.y - 3, a.w + 6, a.h + 6, colour, 3);
    c.rect(a.x - 2, a.y - 2, a.w + 4, a.h + 4, colour);
    c.rect(a.x - 3, a.y - 3, a.w + 6, a.h + 6, colour);
    // Brighter corner brackets.
    const int len = std::min(8, std::min(a.w, a.h) / 3);
    const int x0 = a.x - 3;
    const int y0 = a.y - 3;
    // x1 and y1 are the last column and row of the outer rectangle: a.x − 3 + (a.w + 6) − 1.
    const int x1 = a.x + a.w + 2;
    const int y1 = a.y + a.h + 2;
    for (int k = 0; k < len; ++k)
    {
        c.set(x0 + k, y0, White);
        c.set(x0, y0 + k, White);
        c.set(x1 - k, y0, White);
        c.set(x1, y0 + k, White);
        c.set(x0 + k, y1, White);
        c.set(x0, y1 - k, White);
        c.set(x1 - k, y1, White);
        c.set(x1, y1 - k, White);
    }
}

Canvas choiceBackdrop()
{
    Canvas c(boardW, boardH);
    // The dithered black veil dims the board behind the frame, and the yellow panel sits on top of
    // it.
    c.dither(0, 0, boardW, boardH, Black, 10);
    c.fillRect(2, 92, 124, 62, Yellow);
    c.fillRect(3, 93, 122, 60, Night);
    c.dither(3, 93, 122, 60, DarkBlue, 4);
    label(c, 64, 97, "choose one", Yellow);
    for (int k = 0; k < 3; ++k)
    {
        // 87 / 2 in integer steps puts the three boxes at x 8, 51 and 95, the same as slotAreas.
        const int x = 8 + (k * 87) / 2;
        c.fillRect(x - 1, 108, 27, 40, Black);
        c.rect(x - 2, 107, 29, 42, Lavender);
    }
    return c;
}

// --- cards -------------------------------------------------------------------

Canvas cardFace(int body, int trim, int light)
{
    // The whole card starts in the body colour. Later fills cut the banner, window, rail and
    // panels out of it.
    Canvas c(76, 114, body);
    c.dither(0, 0, 76, 114, Night, 6);
    c.rect(0, 0, 76, 114, Black);
    c.rect(1, 1, 74, 112, trim);
    // The light lines along the top and left edges, inside the trim, give the bevel its lit side.
    c.fillRect(2, 2, 72, 1, light);
    c.fillRect(2, 2, 1, 110, light);
    // Name banner.
    c.fillRect(8, 1, 66, 7, Black);
    // Illustration window with a bevelled frame.
    c.rect(8, 7, 60, 68, trim);
    c.rect(9, 8, 58, 66, Black);
    c.fillRect(10, 9, 56, 64, Night);
    // Ammo rail on the left edge.
    c.fillRect(2, 11, 6, 26, Black);
    // Description panel with small corner ornaments.
    c.fillRect(3, 75, 70, 26, Black);
    c.dither(3, 75, 70, 26, Night, 6);
    // Each entry is a corner of the description panel and the inward direction on each axis. The
    // corner gets the light colour, and its two inward neighbours get the trim.
    for (const auto& [x, y, dx, dy] :
         {std::array<int, 4>{3, 75, 1, 1}, {72, 75, -1, 1}, {3, 100, 1, -1}, {72, 100, -1, -1}})
    {
        c.set(x, y, light);
        c.set(x + dx, y, trim);
        c.set(x, y + dy, trim);
    }
    // Power strip.
    c.fillRect(2, 101, 72, 11, Black);
    c.dither(2, 101, 72, 11, body, 4);
    return c;
}

Canvas cardBack()
{
    Canvas c(76, 114, Night);
    c.rect(0, 0, 76, 114, Black);
    c.rect(1, 1, 74, 112, Red);
    c.rect(3, 3, 70, 108, Purple);
    for (int y = 6; y < 108; y += 8)
    {
        // A two-pixel diagonal mark every 8 pixels, with alternate rows shifted by 4.
        for (int x = 6 + (y / 8) % 2 * 4; x < 70; x += 8)
        {
            c.set(x, y, DarkBlue);
            c.set(x + 1, y + 1, DarkBlue);
        }
    }
    // The emblem: an eye in a hexagon, weeping blood.
    Points hex;
    for (int k = 0; k < 6; ++k)
    {
        // Starting at 30° and stepping 60° puts vertices at 90° and 270°, so the hexagon points up
        // and down. y grows downward.
        const float a = 3.14159265f / 3.0f * static_cast<float>(k) + 3.14159265f / 6.0f;
        hex.push_back({38.0f + 22.0f * std::cos(a), 57.0f + 22.0f * std::sin(a)});
    }
    c.fillPolygon(hex, Red);
    for (auto& p : hex)
    {
        // Pulls each vertex to 85% of its distance from the centre. The black fill then leaves a
        // red rim of about 22 × 0.15 ≈ 3 pixels.
        p.first = 38.0f + (p.first - 38.0f) * 0.85f;
        p.second = 57.0f + (p.second - 57.0f) * 0.85f;
    }
    c.fillPolygon(hex, Black);
    c.fillEllipse(38, 57, 12, 6, White);
    c.fillCircle(38, 57, 5, Red);
    c.fillCircle(38, 57, 2, Black);
    c.set(36, 55, White);
    c.fillRect(38, 64, 1, 10, Red);
    c.fillRect(37, 70, 3, 2, Red);
    c.text(27, 96, "h.e.d", Red);
    return c;
}

// --- icons -------------------------------------------------------------------

Canvas roundButton()
{
    Canvas c(20, 20);
    c.fillCircle(10, 10, 9, LightGrey);
    c.fillCircle(10, 10, 8, DarkBlue);
    // The dark centre sits one pixel up and left of the rings, which makes the lower right look
    // lit.
    c.fillCircle(9, 9, 6, Night);
    return c;
}

Canvas pauseIcon()
{
    Canvas c = roundButton();
    c.fillRect(6, 6, 3, 9, White);
    c.fillRect(12, 6, 3, 9, White);
    return c;
}

Canvas helpIcon()
{
    Canvas c = roundButton();
    c.text(7, 5, "?", White, 2);
    return c;
}

Canvas galleryIcon()
{
    Canvas c = roundButton();
    c.fillRect(5, 5, 7, 10, White);
    c.rect(5, 5, 7, 10, LightGrey);
    c.fillRect(9, 6, 7, 10, Black);
    c.fillRect(10, 7, 5, 8, Red);
    c.set(12, 10, White);
    return c;
}

Canvas ammoPip()
{
    Canvas c(20, 20);
    Canvas l(20, 20);
    // The cartridge is drawn on its own layer. stamp then outlines only this shape before putting
    // it on the icon.
    l.fillRect(1, 3, 3, 4, Yellow);
    l.fillRect(3, 3, 1, 4, Orange);
    l.fillRect(1, 1, 3, 2, LightGrey);
    l.set(2, 0, LightGrey);
    stamp(c, l, 0, 0);
    return c;
}

Canvas heart()
{
    Canvas c(20, 20);
    Canvas l(20, 20);
    const char* rows[] = {".##.##.", "#######", "#######", "#######", ".#####.", "..###..", "...#..."};
    for (int y = 0; y < 7; ++y)
    {
        for (int x = 0; x < 7; ++x)
        {
            if (rows[y][x] == '#')
            {
                // The 7 by 7 bitmap is shifted by one pixel, so the outline has room on the top
                // and left.
                l.set(x + 1, y + 1, Red);
            }
        }
    }
    l.set(2, 2, Peach);
    l.set(2, 3, White);
    // Red pixels whose lower-right neighbour is clear turn Purple, giving a shadow on that side.
    shade(l, Red, Purple, 1, 1);
    stamp(c, l);
    return c;
}

Canvas powerDiamond(int fill, int light)
{
    Canvas c(20, 20);
    Canvas l(20, 20);
    // With a width factor of 1 the diamond is a square turned 45°, reaching 4 pixels from the
    // centre at (5, 5).
    diamond(l, 5, 5, 4, fill, 1.0f);
    l.set(4, 3, light);
    l.set(4, 4, White);
    l.set(3, 5, light);
    // The lit rim goes where the upper-left neighbour is clear, opposite the heart's shadow.
    shade(l, fill, light, -1, -1);
    stamp(c, l);
    return c;
}

Canvas healMarker()
{
    Canvas c(20, 20);
    Canvas l(20, 20);
    l.fillRect(3, 0, 3, 9, Green);
    l.fillRect(0, 3, 9, 3, Green);
    l.fillRect(4, 1, 1, 7, White);
    l.fillRect(1, 4, 7, 1, White);
    // Offset one pixel right, with a DarkGreen outline in place of black.
    stamp(c, l, 1, 0, DarkGreen);
    return c;
}

Canvas burst(int rays, int inner, int outer, int core, int rim)
{
    Canvas c(20, 20);
    for (int k = 0; k < rays; ++k)
    {
        // Rays alternate between full length and 60% of it. Each ray is a triangle from the inner
        // circle, ±0.35 rad around its angle, out to the tip. The +0.3 turns the whole burst.
        const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(rays) + 0.3f;
        const float r = (k % 2 == 0) ? static_cast<float>(outer) : static_cast<float>(outer) * 0.6f;
        c.fillPolygon({{10.0f + std::cos(a - 0.35f) * inner, 10.0f + std::sin(a - 0.35f) * inner},
                       {10.0f + std::cos(a) * r, 10.0f + std::sin(a) * r},
                       {10.0f + std::cos(a + 0.35f) * inner, 10.0f + std::sin(a + 0.35f) * inner}},
                      rim);
    }
    c.fillCircle(10, 10, inner, rim);
    c.fillCircle(10, 10, inner - 1, core);
    // The white core is clamped at radius 0 for small bursts. pistolImpact's inner 4 gives a core
    // of radius 1, and its ray tips reach 8 and 4.8 pixels.
    c.fillCircle(10, 10, std::max(0, inner - 3), White);
    return c;
}

Canvas pistolImpact()
{
    return burst(8, 4, 8, Yellow, Orange);
}

Canvas shotgunImpact()
{
    // A spread of pellet holes, each with a spark.
    Canvas c(20, 20);
    const int pellets[][2] = {{4, 5}, {10, 3}, {15, 6}, {7, 10}, {13, 11}, {4, 15}, {10, 16}, {16, 15}};
    for (const auto& p : pellets)
    {
        c.set(p[0] - 1, p[1], Orange);
        c.set(p[0] + 1, p[1], Orange);
        c.set(p[0], p[1] - 1, Yellow);
        c.set(p[0], p[1] + 1, Orange);
        // Each hole is black with orange sides, a yellow top and a white spark to its upper left.
        c.set(p[0], p[1], Black);
        c.set(p[0] - 1, p[1] - 1, White);
    }
    return c;
}

Canvas crossbowImpact()
{
    Canvas c(20, 20);
    c.fillCircle(11, 11, 4, Red);
    c.set(6, 14, Red);
    c.set(16, 7, Red);
    c.set(15, 15, Red);
    Canvas l(20, 20);
    // The bolt is drawn on its own layer, so stamp outlines the bolt but not the blood under it.
    bar(l, 2, 2, 12, 12, 2, LightGrey);
    poly(l, {{0, 1}, {4, 0}, {1, 4}}, White);
    stamp(c, l);
    return c;
}

Canvas rocket()
{
    Canvas c(20, 20);
    Canvas l(20, 20);
    bar(l, 14, 14, 5, 5, 5, LightGrey);
    bar(l, 13, 13, 6, 6, 1, White);
    poly(l, {{2, 2}, {7, 4}, {4, 7}}, Red);
    poly(l, {{13, 10}, {17, 10}, {14, 14}}, DarkGrey);
    poly(l, {{10, 13}, {10, 17}, {14, 14}}, DarkGrey);
    stamp(c, l);
    // The flame is drawn after stamp and so gets no outline.
    c.fillCircle(17, 17, 2, Yellow);
    c.set(19, 19, Orange);
    c.set(18, 19, Orange);
    c.set(19, 18, Orange);
    return c;
}

Canvas explosion(int step)
{
    Canvas c(20, 20);
    switch (step)
    {
    case 0:
        c.fillCircle(10, 10, 4, Yellow);
        c.fillCircle(10, 10, 2, White);
        break;
    case 1:
        c = burst(10, 6, 9, Yellow, Orange);
        break;
    case 2:
        c.fillCircle(10, 10, 9, Red);
        c.fillCircle(9, 9, 7, Orange);
        c.fillCircle(8, 9, 4, Yellow);
        c.fillCircle(14, 5, 3, Orange);
        c.fillCircle(5, 15, 3, Orange);
        break;
    case 3:
        c.fillCircle(7, 11, 6, DarkGrey);
        c.fillCircle(13, 8, 6, DarkGrey);
        c.fillCircle(12, 13, 5, LightGrey);
        c.fillCircle(9, 11, 3, Red);
        c.fillCircle(9, 11, 1, Orange);
        c.set(15, 4, Orange);
        c.set(3, 15, Yellow);
        break;
    // Step 4 and any later step draw the same fading smoke. The Clear dither thins it out.
    default:
        c.fillCircle(6, 12, 5, DarkGrey);
        c.fillCircle(13, 7, 5, DarkGrey);
        c.fillCircle(12, 13, 4, LightGrey);
        c.dither(0, 0, 20, 20, Clear, 6);
        c.set(16, 3, Orange);
        break;
    }
    return c;
}

} // namespace

Sheet makePlayBackground()
{
    Sheet sheet(boardW, boardH, 5, 3, 15);
    const Canvas base = baseBoard();
    auto with = [&](const Area& a, int colour)
    {
        // Each state draws on its own copy of the base, so highlights never add up.
        Canvas c = base;
        highlight(c, a, colour);
        return c;
    };
    sheet.put(0, base);
    sheet.put(1, with(mainCardArea, Green));
    sheet.put(2, with(mainCardArea, Red));
    sheet.put(3, with(discardArea, Yellow));
    sheet.put(4, with(healthBarArea, Green));
    sheet.put(5, with(healthBarArea, Red));
    for (int j = 0; j < 3; ++j)
    {
        // Slot j's green frame is 6 + 2j and its red frame is 7 + 2j, so slot 2 uses 10 and 11.
        sheet.put(6 + 2 * j, with(slotAreas[j], Green));
        sheet.put(7 + 2 * j, with(slotAreas[j], Red));
    }
    sheet.put(12, with(inventoryArea, Green));
    sheet.put(13, with(inventoryArea, Red));
    sheet.put(14, choiceBackdrop());
    return sheet;
}

Sheet makeCardBackgrounds()
{
    Sheet sheet(76, 114, 3, 2, 6);
    sheet.put(0, cardFace(Night, DarkBlue, DarkBlue));
    sheet.put(1, cardFace(DarkBlue, Lavender, White));
    sheet.put(2, cardFace(DarkGrey, LightGrey, White)); // keys, locks, parts, ammo
    sheet.put(3, cardFace(Purple, Red, Peach));         // monsters and healing
    sheet.put(4, cardFace(DarkBlue, Blue, White));      // weapons
    sheet.put(5, cardBack());
    return sheet;
}

Sheet makeIcons()
{
    // Indices 3, 5 and 11 to 15 get no put here. The explosion steps fill 21 to 25, the last of
    // the 26.
    Sheet sheet(20, 20, 13, 2, 26);
    sheet.put(0, pauseIcon());
    sheet.put(1, helpIcon());
    sheet.put(2, galleryIcon());
    sheet.put(4, ammoPip());
    sheet.put(6, heart());
    sheet.put(7, powerDiamond(Red, Peach));
    sheet.put(8, powerDiamond(Green, White));
    sheet.put(9, powerDiamond(Blue, White));
    sheet.put(10, powerDiamond(Yellow, White));
    sheet.put(16, healMarker());
    sheet.put(17, pistolImpact());
    sheet.put(18, shotgunImpact());
    sheet.put(19, crossbowImpact());
    sheet.put(20, rocket());
    for (int k = 0; k < 5; ++k)
    {
        sheet.put(21 + k, explosion(k));
    }
    return sheet;
}

} // namespace assetgen
