/*
 * Paints a fixed list of 56×64 illustrations (healing items, weapons, treasures, monsters, crests,
 * doors, keys and cases) and packs them into one Sheet. Most pictures start from a backdrop chosen
 * by a Mood, draw their subject onto a separate all-Clear layer and then stamp that layer onto the
 * backdrop. Some add sparkles straight onto the result afterwards. Small helpers (leaf, eye,
 * hexagon, crescent, sun, crestPlate, pistolShape, doorBase) are shared between pictures. Within a
 * layer, later draws overwrite earlier ones, so call order sets what sits in front.
 * makeIllustrations runs the factories in list order and puts each result at the matching sheet
 * index.
 */
#include "tools/assetgen/Art.hpp"
#include "tools/assetgen/ArtKit.hpp"
#include "tools/assetgen/Synth.hpp"

#include <functional>

namespace assetgen
{
namespace
{

// Every canvas and layer here is W×H, and all hard-coded coordinates assume this frame. The same
// size is passed to Sheet as the cell size.
constexpr int W = 56;
constexpr int H = 64;

enum class Mood
{
    Item,
    Weapon,
    Monster,
    Wall,
    Treasure,
};

// Starts from solid Night. Dithering Night back over a lighter shape darkens it into a speckled
// glow: level 6 resets 6 of every 16 pixels to Night.
Canvas backdrop(Mood mood)
{
    Canvas c(W, H, Night);
    switch (mood)
    {
    case Mood::Item:
        c.fillEllipse(28, 34, 26, 28, DarkBlue);
        c.dither(0, 0, W, H, Night, 6);
        // A black floor band covers rows 50 to 63, and the level-8 dither over rows 48 to 50
        // breaks up its top edge.
        c.fillRect(0, 50, W, 14, Black);
        c.dither(0, 48, W, 3, Black, 8);
        break;
    case Mood::Weapon:
        c.fillRect(0, 0, W, H, DarkGrey);
        // Black lines fall at y=0, 8, ..., 56, eight in all.
        for (int y = 0; y < H; y += 8)
        {
            c.fillRect(0, y, W, 1, Black);
        }
        c.dither(0, 0, W, H, Night, 10);
        break;
    case Mood::Monster:
        c.fillEllipse(28, 40, 30, 30, Purple);
        c.dither(0, 0, W, H, Night, 9);
        c.dither(0, 44, W, 20, Black, 6);
        break;
    case Mood::Wall:
        c.fill(Brown);
        for (int y = 0; y < H; y += 6)
        {
            c.fillRect(0, y, W, 1, Purple);
            // Draws bricks in courses six rows tall with joints every 14 px, shifted by 7 on odd
            // courses: y=0 gives x=0, 14, 28, 42 and y=6 gives 7, 21, 35, 49.
            for (int x = (y / 6) % 2 * 7; x < W; x += 14)
            {
                c.fillRect(x, y, 1, 6, Purple);
            }
        }
        c.dither(0, 0, W, H, Night, 9);
        c.fillRect(0, 58, W, 6, Black);
        break;
    case Mood::Treasure:
        // A soft glow behind something precious.
        c.fillEllipse(28, 32, 26, 26, DarkBlue);
        c.dither(0, 0, W, H, Night, 7);
        // Level 2 lets only Bayer cells 0 and 1 through, so Lavender covers 2 of every 16 pixels
        // in this square.
        c.dither(8, 12, 40, 40, Lavender, 2);
        c.fillRect(0, 56, W, 8, Black);
        c.dither(0, 54, W, 3, Black, 8);
        break;
    }
    return c;
}

Canvas layer()
{
    // The default fill is Clear, so whatever a picture does not draw on the layer stays Clear.
    return Canvas(W, H);
}

// --- healing items -----------------------------------------------------------

void leaf(Canvas& c, float x, float y, float angle, float length, int fill, int edge)
{
    // Builds a diamond from the base (x, y) along angle. It is widest halfway, where the side
    // points sit w=0.32·length off the axis. With angle -1.57 and length 22 from (28,36), the tip
    // is near (28,14) and the sides near (21,25) and (35,25). The vein stops at 80% of the length.
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float w = length * 0.32f;
    Points pts{{x, y},
               {x + dx * length * 0.5f - dy * w, y + dy * length * 0.5f + dx * w},
               {x + dx * length, y + dy * length},
               {x + dx * length * 0.5f + dy * w, y + dy * length * 0.5f - dx * w}};
    c.fillPolygon(pts, fill);
    c.line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + dx * length * 0.8f),
           static_cast<int>(y + dy * length * 0.8f), edge);
}

Canvas herb(int leafA, int shadeA, int leafB, int shadeB)
{
    Canvas c = backdrop(Mood::Item);
    Canvas l = layer();
    // Angles are in radians, and negative values point upward because y grows downward. The fan
    // runs from -2.6 (up-left) to -0.55 (up-right), and the two short leaves are drawn last, in
    // front.
    const float angles[] = {-2.6f, -2.1f, -1.57f, -1.05f, -0.55f, -1.85f, -1.3f};
    const float lengths[] = {17, 20, 22, 20, 17, 15, 15};
    for (int i = 0; i < 7; ++i)
    {
        // Even indices 0, 2, 4, 6 take the first colour pair and odd ones the second, so
        // herb(Green, ..., Red, ...) gives a mixed plant.
        const bool a = i % 2 == 0;
        leaf(l, 28, 36, angles[i], lengths[i], a ? leafA : leafB, a ? shadeA : shadeB);
    }
    // Clay pot.
    poly(l, {{15, 36}, {41, 36}, {37, 55}, {19, 55}}, Brown);
    // The pot is drawn after the leaves so its rim hides their bases at (28,36).
    l.fillRect(13, 34, 30, 5, Orange);
    l.fillRect(13, 38, 30, 1, Brown);
    poly(l, {{33, 39}, {39, 39}, {36, 55}, {32, 55}}, Purple);
    l.fillRect(18, 42, 2, 8, Peach);
    // The layer is composed before the mist, so the mist pixels land on the final picture.
    stamp(c, l);
    return c;
}

Canvas spray()
{
    Canvas c = backdrop(Mood::Item);
    Canvas l = layer();
    l.fillRect(18, 18, 20, 38, LightGrey);
    l.fillRect(18, 18, 4, 38, White);
    l.fillRect(33, 18, 5, 38, DarkGrey);
    l.fillRect(18, 54, 20, 2, DarkGrey);
    l.fillRect(21, 12, 14, 6, DarkGrey);
    l.fillRect(24, 7, 8, 5, Red);
    l.fillRect(31, 8, 3, 2, Black);
    // The red cross.
    l.fillRect(21, 29, 14, 14, White);
    l.fillRect(26, 31, 4, 10, Red);
    l.fillRect(23, 34, 10, 4, Red);
    stamp(c, l);
    // A puff of mist from the nozzle.
    const int mist[][2] = {{38, 8}, {42, 6}, {41, 10}, {46, 7}, {45, 11}, {50, 5}, {49, 9}, {44, 3}};
    for (const auto& m : mist)
    {
        c.set(m[0], m[1], White);
    }
    return c;
}

Canvas ammo()
{
    Canvas c = backdrop(Mood::Item);
    Canvas box = layer();
    poly(box, {{8, 40}, {48, 40}, {46, 56}, {10, 56}}, Brown);
    box.fillRect(8, 40, 40, 3, Orange);
    box.text(17, 47, "9mm", Peach);
    stamp(c, box);
    Canvas l = layer();
    for (int i = 0; i < 4; ++i)
    {
        const int x = 12 + i * 9;
        // Cartridge tops alternate 14, 18, 14, 18. Each body runs from top+8 down to row 40
        // inclusive, so top 14 gives rows 22 to 40, 19 rows.
        const int top = 14 + (i % 2) * 4;
        l.fillRect(x, top + 8, 7, 40 - top - 8 + 1, Orange);
        l.fillRect(x, top + 8, 2, 40 - top - 8 + 1, Yellow);
        poly(l,
             {{static_cast<float>(x), static_cast<float>(top + 8)},
              {static_cast<float>(x) + 3.5f, static_cast<float>(top)},
              {static_cast<float>(x + 7), static_cast<float>(top + 8)}},
             LightGrey);
        l.fillRect(x, top + 8, 7, 1, Brown);
    }
    stamp(c, l);
    // Stamping the box again after the cartridges puts its top band over their lowest row at y=40.
    stamp(c, box);
    return c;
}

Canvas pistolShape(bool silencer, int dx = 0)
{
    Canvas l = layer();
    // With a silencer the gun shifts 8 px left. The tube then spans x=dx to dx+sx+9 and ends just
    // before the slide starts at sx+10+dx.
    const int sx = silencer ? 4 : 12;
    // Slide and frame.
    l.fillRect(sx + 10 + dx, 20, 28, 9, LightGrey);
    l.fillRect(sx + 10 + dx, 20, 28, 2, White);
    l.fillRect(sx + 10 + dx, 27, 28, 2, DarkGrey);
    for (int k = 0; k < 4; ++k)
    {
        // Serrations sit at sx+30, +32, +34 and +36.
        l.fillRect(sx + 30 + dx + k * 2, 22, 1, 4, DarkGrey);
    }
    if (silencer)
    {
        l.fillRect(dx + 0, 21, sx + 10, 7, DarkGrey);
        l.fillRect(dx + 0, 22, sx + 10, 1, LightGrey);
    }
    else
    {
        l.fillRect(sx + 8 + dx, 22, 2, 4, DarkGrey);
    }
    // Grip.
    poly(l,
         {{static_cast<float>(sx + 27 + dx), 29},
          {static_cast<float>(sx + 38 + dx), 29},
          {static_cast<float>(sx + 42 + dx), 48},
          {static_cast<float>(sx + 32 + dx), 48}},
         Brown);
    poly(l,
         {{static_cast<float>(sx + 30 + dx), 31},
          {static_cast<float>(sx + 36 + dx), 31},
          {static_cast<float>(sx + 39 + dx), 45},
          {static_cast<float>(sx + 34 + dx), 45}},
         Orange);
    // Trigger guard.
    l.fillRect(sx + 20 + dx, 29, 8, 1, DarkGrey);
    l.fillRect(sx + 20 + dx, 29, 1, 6, DarkGrey);
    l.fillRect(sx + 20 + dx, 34, 8, 1, DarkGrey);
    l.fillRect(sx + 24 + dx, 30, 1, 3, LightGrey);
    return l;
}

Canvas pistol(bool silenced)
{
    Canvas c = backdrop(Mood::Weapon);
    stamp(c, pistolShape(silenced), 0, 6);
    return c;
}

Canvas pistolParts()
{
    Canvas c = backdrop(Mood::Weapon);
    Canvas l = layer();
    // Silencer tube.
    l.fillRect(6, 14, 30, 8, DarkGrey);
    l.fillRect(6, 15, 30, 2, LightGrey);
    l.fillRect(36, 16, 4, 4, LightGrey);
    // Spring.
    for (int k = 0; k < 8; ++k)
    {
        // Each k draws one V from (10+4k,32) down to (12+4k,40) and back up to (14+4k,32). That
        // end is the next V's start, so the zigzag is continuous.
        l.line(10 + k * 4, 32, 12 + k * 4, 40, LightGrey);
        l.line(12 + k * 4, 40, 14 + k * 4, 32, White);
    }
    // A spare slide.
    l.fillRect(14, 46, 26, 7, LightGrey);
    l.fillRect(14, 46, 26, 2, White);
    l.fillRect(34, 48, 1, 3, DarkGrey);
    l.fillRect(37, 48, 1, 3, DarkGrey);
    // Screws.
    l.fillRect(44, 30, 3, 3, Yellow);
    l.fillRect(47, 38, 3, 3, Yellow);
    stamp(c, l);
    return c;
}

Canvas shotgun()
{
    Canvas c = backdrop(Mood::Weapon);
    Canvas l = layer();
    bar(l, 2, 14, 40, 36, 6, DarkGrey); // barrel and magazine tube
    bar(l, 2, 13, 38, 33, 1.5f, LightGrey);
    bar(l, 10, 22, 24, 30, 8, Brown); // pump
    bar(l, 11, 20, 23, 27, 2, Orange);
    for (int k = 0; k < 3; ++k)
    {
        // Groove steps of 4 px across and 2.3 px down follow the pump's slope from (10,22) to
        // (24,30): 8/14·4 ≈ 2.3.
        bar(l, 13.0f + 4.0f * k, 21.0f + 2.3f * k, 14.0f + 4.0f * k, 26.0f + 2.3f * k, 1, Purple);
    }
    bar(l, 34, 34, 44, 40, 9, DarkGrey); // receiver
    bar(l, 34, 32, 44, 38, 2, LightGrey);
    bar(l, 42, 40, 55, 50, 11, Brown); // stock
    bar(l, 43, 37, 54, 46, 3, Orange);
    l.fillRect(38, 42, 2, 6, DarkGrey); // trigger
    stamp(c, l);
    return c;
}

Canvas crossbow()
{
    Canvas c = backdrop(Mood::Weapon);
    Canvas l = layer();
    l.fillRect(25, 14, 6, 44, Brown); // stock
    l.fillRect(26, 14, 2, 44, Orange);
    for (int x = 4; x <= 52; ++x) // bow limbs curving back
    {
        // A parabola through (28,20) that reaches y=29 at x=4 and x=52. For example, x=40 gives
        // u=0.5 and y=20+int(2.25)=22.
        const float u = (static_cast<float>(x) - 28.0f) / 24.0f;
        const int y = 20 + static_cast<int>(9.0f * u * u);
        l.fillRect(x, y, 1, 3, DarkGrey);
        // The top pixel of each 3-row limb column is highlighted.
        l.set(x, y, LightGrey);
    }
    l.line(4, 31, 28, 40, White); // string
    l.line(52, 31, 28, 40, White);
    l.fillRect(27, 6, 2, 34, LightGrey); // bolt
    poly(l, {{25, 8}, {28, 2}, {31, 8}}, White);
    l.fillRect(26, 36, 4, 4, Red);
    stamp(c, l);
    return c;
}

Canvas launcher()
{
    Canvas c = backdrop(Mood::Weapon);
    Canvas l = layer();
    bar(l, 4, 46, 48, 14, 12, DarkGreen);
    bar(l, 5, 43, 47, 12, 3, Green);
    bar(l, 2, 48, 8, 44, 13, DarkGrey);         // rear opening
    poly(l, {{44, 9}, {55, 1}, {52, 13}}, Red); // warhead
    bar(l, 45, 10, 52, 5, 2, Peach);
    l.fillRect(22, 34, 5, 12, Brown); // grips
    l.fillRect(31, 26, 5, 10, Brown);
    l.fillRect(18, 22, 8, 4, DarkGrey); // sight
    stamp(c, l);
    return c;
}

Canvas crate()
{
    Canvas c = backdrop(Mood::Item);
    Canvas l = layer();
    l.fillRect(6, 14, 44, 42, Brown);
    // Plank seams start at y=14, 21, ..., 49, each a dark row with a light row under it.
    for (int y = 14; y < 56; y += 7)
    {
        l.fillRect(6, y, 44, 1, Purple);
        l.fillRect(6, y + 1, 44, 1, Orange);
    }
    bar(l, 8, 16, 48, 54, 5, Orange);
    bar(l, 8, 16, 48, 54, 2, Peach);
    // The border and top band are drawn after the planks and brace, so the seams do not break the
    // edge.
    l.rect(6, 14, 44, 42, Purple);
    l.fillRect(6, 14, 44, 3, Orange);
    const int nails[][2] = {{8, 16}, {47, 16}, {8, 53}, {47, 53}};
    for (const auto& n : nails)
    {
        l.fillRect(n[0], n[1], 2, 2, DarkGrey);
    }
    stamp(c, l);
    return c;
}

Canvas vaccine()
{
    Canvas c = backdrop(Mood::Treasure);
    Canvas l = layer();
    // A syringe, diagonal, full of a glowing cure.
    bar(l, 10, 54, 40, 18, 10, LightGrey);
    bar(l, 12, 51, 36, 22, 6, Blue);
    bar(l, 14, 48, 30, 29, 2, White);
    bar(l, 40, 18, 52, 4, 2, White);     // needle
    bar(l, 6, 58, 12, 51, 12, DarkGrey); // plunger grip
    for (int k = 0; k < 4; ++k)
    {
        // t=0.25, 0.40, 0.55, 0.70 mark points on the line from (12,51) toward (40,22). At t=0.25
        // the point is (19, 43.75), and the tick runs from (15, 39.75) to (18, 42.75).
        const float t = 0.25f + 0.15f * static_cast<float>(k);
        bar(l, 12 + 28 * t - 4, 51 - 29 * t - 4, 12 + 28 * t - 1, 51 - 29 * t - 1, 1, DarkBlue);
    }
    stamp(c, l);
    // The sparkle around the needle tip is set on the composed picture.
    c.set(53, 2, White);
    c.set(51, 1, Blue);
    c.set(54, 5, Blue);
    return c;
}

// --- treasures ---------------------------------------------------------------

Canvas jewel(int light, int mid, int dark)
{
    Canvas c = backdrop(Mood::Treasure);
    Canvas l = layer();
    // Facets depend on order: the mid outline, then a dark lower triangle, then a narrower mid
    // triangle that leaves only dark side facets, then two light crown triangles.
    poly(l, {{16, 22}, {22, 14}, {34, 14}, {40, 22}, {28, 50}}, mid);
    poly(l, {{16, 22}, {40, 22}, {28, 50}}, dark);
    poly(l, {{22, 22}, {34, 22}, {28, 50}}, mid);
    poly(l, {{22, 14}, {28, 22}, {16, 22}}, light);
    poly(l, {{28, 14}, {34, 14}, {31, 22}}, light);
    l.line(16, 22, 40, 22, light);
    l.set(23, 16, White);
    l.set(24, 16, White);
    l.set(23, 17, White);
    stamp(c, l);
    // Four pixels form a plus around (42,13); the centre stays unset.
    c.set(42, 12, White);
    c.set(41, 13, White);
    c.set(43, 13, White);
    c.set(42, 14, White);
    c.set(12, 40, light);
    return c;
}

Canvas jewelBox(int rim)
{
    Canvas c = backdrop(Mood::Item);
    Canvas l = layer();
    l.fillRect(6, 28, 44, 26, Purple);                       // body
    poly(l, {{4, 28}, {10, 16}, {46, 16}, {52, 28}}, Brown); // lid
    poly(l, {{10, 18}, {46, 18}, {45, 20}, {11, 20}}, Orange);
    l.fillRect(4, 28, 48, 3, Yellow); // brass band
    l.fillRect(4, 30, 48, 1, Orange);
    l.fillRect(6, 50, 44, 4, Black);
    l.fillRect(24, 34, 8, 9, Yellow); // lock plate
    l.fillRect(27, 37, 2, 4, Black);
    // The empty setting for the jewel, ringed in its colour.
    l.fillEllipse(28, 22, 7, 4, Black);
    for (int x = -7; x <= 7; ++x)
    {
        l.set(28 + x, 22 - static_cast<int>(4.0f * std::sqrt(1.0f - x * x / 49.0f)), rim);
        l.set(28 + x, 22 + static_cast<int>(4.0f * std::sqrt(1.0f - x * x / 49.0f)), rim);
    }
    l.set(21, 22, rim);
    l.set(35, 22, rim);
    stamp(c, l);
    return c;
}

// --- monsters ----------------------------------------------------------------

void eye(Canvas& l, int x, int y, int iris)
{
    // A 5×3 socket centred on (x, y) with a one-pixel iris in the middle.
    l.fillRect(x - 2, y - 1, 5, 3, Black);
    l.fillRect(x, y, 1, 1, iris);
}

Canvas zombie(bool crimson)
{
    Canvas c = backdrop(Mood::Monster);
    Canvas l = layer();
    // crimson switches to red skin, purple shading, black sockets, yellow irises and hair, and
    // adds raised claws.
    const int skin = crimson ? Red : LightGrey;
    const int skinShade = crimson ? Purple : Lavender;
    // Shoulders in a torn shirt.
    poly(l, {{4, 64}, {10, 46}, {22, 42}, {34, 42}, {46, 46}, {52, 64}}, crimson ? DarkGrey : DarkBlue);
    poly(l, {{22, 42}, {28, 54}, {34, 42}}, skinShade);
    l.line(12, 52, 18, 60, Black);
    l.line(40, 50, 44, 58, Black);
    // Head, tilted.
    l.fillEllipse(28, 24, 13, 16, skin);
    l.fillEllipse(32, 27, 9, 13, skinShade);
    l.fillEllipse(27, 23, 10, 14, skin);
    l.fillRect(22, 38, 12, 5, skinShade); // neck
    // Hair clumps.
    l.fillRect(17, 8, 8, 3, crimson ? Purple : DarkGrey);
    l.fillRect(28, 8, 9, 2, crimson ? Purple : DarkGrey);
    // Sunken eyes.
    l.fillEllipse(22, 22, 4, 3, crimson ? Black : DarkGrey);
    l.fillEllipse(34, 22, 4, 3, crimson ? Black : DarkGrey);
    eye(l, 22, 22, crimson ? Yellow : Red);
    eye(l, 34, 22, crimson ? Yellow : Red);
    // Gaping mouth with teeth.
    l.fillEllipse(28, 32, 5, 4, Black);
    // Upper teeth sit at y=29 on x=24..32 and lower teeth at y=35 on x=25..33, so the rows are
    // staggered.
    for (int x = 24; x <= 32; x += 2)
    {
        l.set(x, 29, White);
        l.set(x + 1, 35, White);
    }
    // Blood from the mouth and a wound.
    l.fillRect(30, 36, 2, 6, Red);
    l.fillRect(31, 42, 1, 4, Red);
    l.fillRect(18, 14, 3, 2, crimson ? Black : Red);
    if (crimson)
    {
        // Claws raised.
        poly(l, {{2, 46}, {8, 36}, {12, 40}, {8, 50}}, Red);
        for (int k = 0; k < 3; ++k)
        {
            l.line(6 + k * 2, 36, 4 + k * 3, 30, White);
        }
    }
    stamp(c, l);
    return c;
}

Canvas licker()
{
    Canvas c = backdrop(Mood::Monster);
    Canvas l = layer();
    // Crouched body of raw muscle.
    l.fillEllipse(30, 44, 22, 10, Red);
    l.fillEllipse(30, 47, 20, 7, Purple);
    for (int x = 14; x < 48; x += 5)
    {
        l.line(x, 38, x + 3, 52, Purple);
    }
    // Head with its exposed brain and no eyes.
    l.fillEllipse(14, 30, 11, 9, Red);
    l.fillEllipse(13, 25, 9, 6, Peach);
    for (int x = 6; x <= 20; x += 3)
    {
        l.line(x, 21, x + 1, 28, Orange);
    }
    l.fillEllipse(8, 35, 6, 3, Black); // jaw
    for (int x = 3; x <= 13; x += 2)
    {
        l.set(x, 33, White);
    }
    // The long tongue.
    for (int x = 8; x >= 0; --x)
    {
        // (8−x)/2 uses integer division: x=8 gives y=37 and x=0 gives y=41. The 2×2 blocks form a
        // descending tongue, and the tip at y=42 follows.
        l.fillRect(x, 37 + (8 - x) / 2, 2, 2, Peach);
    }
    l.fillRect(0, 42, 3, 2, Peach);
    // Legs and claws.
    bar(l, 18, 48, 12, 60, 4, Red);
    bar(l, 42, 48, 50, 60, 4, Red);
    for (int k = 0; k < 3; ++k)
    {
        l.line(10 + k * 2, 60, 8 + k * 3, 63, White);
        l.line(48 + k * 2, 60, 50 + k * 2, 63, White);
    }
    stamp(c, l);
    return c;
}

Canvas cerberus()
{
    Canvas c = backdrop(Mood::Monster);
    Canvas l = layer();
    // A rotting dog's head in profile, jaws open.
    poly(l, {{52, 18}, {30, 10}, {16, 18}, {4, 26}, {4, 32}, {20, 34}, {30, 40}, {52, 52}}, DarkGrey);
    poly(l, {{30, 10}, {36, 0}, {40, 14}}, DarkGrey);                    // ear
    poly(l, {{4, 36}, {20, 38}, {30, 44}, {24, 48}, {8, 42}}, DarkGrey); // lower jaw
    l.fillRect(4, 32, 22, 4, Black);                                     // open mouth
    for (int x = 5; x < 24; x += 3)
    {
        l.set(x, 32, White);
        l.set(x, 33, White);
        l.set(x + 1, 35, White);
    }
    l.fillRect(2, 25, 4, 3, Black); // nose
    l.fillEllipse(26, 20, 3, 2, Black);
    l.fillRect(26, 20, 2, 1, Red);
    // Flesh torn away along the neck, ribs showing.
    l.fillEllipse(42, 34, 6, 8, Red);
    l.line(38, 30, 46, 28, White);
    l.line(38, 34, 47, 33, White);
    l.line(39, 38, 47, 38, White);
    l.fillRect(16, 44, 2, 5, Red); // drool of blood
    shade(l, DarkGrey, LightGrey, 0, -1);
    stamp(c, l);
    return c;
}

Canvas crow()
{
    Canvas c = backdrop(Mood::Monster);
    Canvas l = layer();
    l.fillEllipse(28, 36, 14, 10, DarkBlue);
    l.fillEllipse(18, 26, 7, 6, DarkBlue);
    poly(l, {{12, 26}, {2, 29}, {12, 30}}, DarkGrey);
    poly(l, {{30, 30}, {54, 14}, {44, 38}}, DarkBlue);
    poly(l, {{38, 42}, {54, 52}, {36, 46}}, DarkBlue);
    l.line(24, 46, 22, 56, DarkGrey);
    l.line(30, 46, 32, 56, DarkGrey);
    l.set(17, 24, Red);
    stamp(c, l);
    return c;
}

Canvas tyrant()
{
    Canvas c = backdrop(Mood::Monster);
    Canvas l = layer();
    // Broad shoulders in a long coat.
    poly(l, {{0, 64}, {4, 42}, {18, 36}, {38, 36}, {52, 42}, {56, 64}}, DarkGreen);
    poly(l, {{18, 36}, {28, 50}, {38, 36}}, Black);
    poly(l, {{18, 36}, {22, 46}, {26, 40}}, Green); // lapels
    poly(l, {{38, 36}, {34, 46}, {30, 40}}, Green);
    l.fillRect(26, 50, 4, 2, Yellow);
    // A massive bald head.
    l.fillEllipse(28, 20, 12, 15, LightGrey);
    l.fillEllipse(32, 22, 8, 13, Lavender);
    l.fillEllipse(27, 19, 10, 14, LightGrey);
    l.fillRect(19, 17, 18, 3, Lavender); // heavy brow
    eye(l, 23, 21, White);
    eye(l, 33, 21, White);
    l.fillRect(22, 30, 12, 2, Black); // grim mouth
    l.line(16, 12, 20, 26, Purple);   // stitched scar
    for (int k = 0; k < 4; ++k)
    {
        l.fillRect(16 + k, 14 + k * 3, 3, 1, Purple);
    }
    stamp(c, l);
    return c;
}

// --- crests, doors and keys --------------------------------------------------

Points hexagon(float cx, float cy, float r)
{
    Points p;
    for (int k = 0; k < 6; ++k)
    {
        // Vertices are 60° apart starting at angle 0, so a point faces right and the top and
        // bottom are flat. For r=22 at (28,32) the second vertex is (39, 51.05).
        const float a = 3.14159265f / 3.0f * static_cast<float>(k);
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a) * 1.0f});
    }
    return p;
}

void crescent(Canvas& l, int cx, int cy, int r, int colour, int backColour)
{
    l.fillCircle(cx, cy, r, colour);
    // A disc of radius r−1, shifted right r/2 and up r/3 in integer division, carves the crescent:
    // r=10 shifts it (5,−3). backColour must match what lies under the moon.
    l.fillCircle(cx + r / 2, cy - r / 3, r - 1, backColour);
}

void sun(Canvas& l, int cx, int cy, int r, int colour)
{
    l.fillCircle(cx, cy, r, colour);
    // Eight rays at 45° steps, each from r+1.5 to r+5 out from the centre.
    for (int k = 0; k < 8; ++k)
    {
        const float a = 3.14159265f / 4.0f * static_cast<float>(k);
        bar(l, cx + std::cos(a) * (r + 1.5f), cy + std::sin(a) * (r + 1.5f), cx + std::cos(a) * (r + 5.0f),
            cy + std::sin(a) * (r + 5.0f), 2, colour);
    }
}

Canvas crestPlate(bool moon, bool sunFace)
{
    Canvas l = layer();
    // Three nested hexagons: an orange rim between radius 22 and 18, a brown groove between 18 and
    // 16, and an orange face inside.
    poly(l, hexagon(28, 32, 22), Orange);
    poly(l, hexagon(28, 32, 18), Brown);
    poly(l, hexagon(28, 32, 16), Orange);
    shade(l, Orange, Yellow, -1, -1);
    if (moon)
    {
        crescent(l, 28, 32, 10, LightGrey, Orange);
        l.set(24, 28, White);
    }
    if (sunFace)
    {
        sun(l, 28, 32, 6, Yellow);
        l.fillCircle(28, 32, 4, Orange);
        l.fillCircle(28, 32, 3, Yellow);
    }
    return l;
}

Canvas crest(int part)
{
    // part: 0 left half, 1 right half, 2 moon, 3 sun.
    Canvas c = backdrop(Mood::Treasure);
    // Parts 0 to 2 get the moon plate; part 3 gets only the sun.
    Canvas l = crestPlate(part != 3, part == 3);
    if (part == 0 || part == 1)
    {
        // Broken down the middle with a jagged edge.
        for (int y = 0; y < H; ++y)
        {
            // The cut alternates between 29 and 27 every three rows (y=0..2 gives 29, y=3..5 gives
            // 27). Part 0 keeps x ≤ cut and part 1 keeps x ≥ cut, so the cut column appears in
            // both halves.
            const int cut = 28 + ((y / 3) % 2 == 0 ? 1 : -1);
            for (int x = 0; x < W; ++x)
            {
                if ((part == 0 && x > cut) || (part == 1 && x < cut))
                {
                    l.set(x, y, Clear);
                }
            }
        }
        // The halves are stamped 4 px apart from the centre, left or right.
        stamp(c, l, part == 0 ? -4 : 4, 0);
        return c;
    }
    stamp(c, l);
    return c;
}

Canvas doorBase()
{
    Canvas c = backdrop(Mood::Wall);
    Canvas l = layer();
    // A purple frame with a brown leaf inset 3 px. The seam at x=27–28 splits it into two leaves
    // whose panels start at x=12 and x=30.
    l.fillRect(6, 4, 44, 54, Purple); // frame
    l.fillRect(9, 7, 38, 51, Brown);
    l.fillRect(27, 7, 2, 51, Purple); // double door seam
    for (int side = 0; side < 2; ++side)
    {
        const int x = 12 + side * 18;
        l.rect(x, 10, 14, 18, Purple);
        l.rect(x, 32, 14, 22, Purple);
        l.fillRect(x + 1, 11, 1, 16, Orange);
        l.fillRect(x + 1, 33, 1, 20, Orange);
    }
    l.fillRect(24, 36, 2, 5, Yellow); // handles
    l.fillRect(30, 36, 2, 5, Yellow);
    stamp(c, l);
    return c;
}

Canvas crestDoor(int filledSlots)
{
    Canvas c = doorBase();
    // Two hexagonal sockets on the door.
    for (int k = 0; k < 2; ++k)
    {
        // Sockets sit at x=19 and x=37 over the upper panels. filledSlots fills them left to
        // right: 0 fills none, and 2 or more fills both.
        const float cx = k == 0 ? 19.0f : 37.0f;
        // Drawn straight onto the finished door, since no layer is used here.
        poly(c, hexagon(cx, 20, 7), Yellow);
        poly(c, hexagon(cx, 20, 5), k < filledSlots ? Orange : Black);
        if (k < filledSlots)
        {
            crescent(c, static_cast<int>(cx), 20, 3, LightGrey, Orange);
        }
    }
    return c;
}

Canvas symbolDoor(bool spadeSymbol)
{
    Canvas c = doorBase();
    // A 12×12 black window at 22..33 with a yellow frame one pixel outside it.
    c.fillRect(22, 12, 12, 12, Black);
    c.rect(21, 11, 14, 14, Yellow);
    if (spadeSymbol)
    {
        spade(c, 28, 18, 1, LightGrey);
    }
    else
    {
        diamond(c, 28, 18, 5, Red);
    }
    // Keyhole under the symbol.
    c.fillRect(26, 44, 4, 8, Yellow);
    // Radius 1 fills a full 3×3 block, since a corner gives 2·(1/1.5)² ≈ 0.89 ≤ 1.
    c.fillCircle(28, 46, 1, Black);
    c.fillRect(28, 46, 1, 4, Black);
    return c;
}

Canvas key(int bowShape, int metal, int light)
{
    // bowShape: 0 spade, 1 diamond, 2 plain with a tag.
    Canvas c = backdrop(Mood::Treasure);
    Canvas l = layer();
    bar(l, 24, 28, 46, 54, 4, metal); // shaft
    bar(l, 24, 27, 44, 51, 1, light);
    // Bit at the end.
    poly(l, {{44, 50}, {50, 46}, {54, 50}, {48, 56}}, metal);
    l.fillRect(48, 50, 2, 2, Black);
    // Anything other than 0 or 1 falls through to the plain ring with a tag.
    if (bowShape == 0)
    {
        l.fillCircle(18, 19, 11, metal);
        spade(l, 18, 19, 2, Black);
    }
    else if (bowShape == 1)
    {
        diamond(l, 18, 20, 14, metal);
        diamond(l, 18, 20, 6, Red);
    }
    else
    {
        l.fillCircle(18, 20, 10, metal);
        // Resets the ring's centre to Clear, the same value as undrawn layer pixels.
        l.fillCircle(18, 20, 5, Clear);
        // A paper tag on a string.
        l.line(10, 26, 6, 36, White);
        poly(l, {{0, 36}, {12, 36}, {12, 52}, {0, 52}}, Peach);
        l.text(1, 40, "wpn", Brown);
    }
    shade(l, metal, light, -1, -1);
    stamp(c, l);
    return c;
}

Canvas weaponCase(bool locked, bool open)
{
    Canvas c = backdrop(Mood::Item);
    Canvas l = layer();
    if (open)
    {
        poly(l, {{4, 30}, {10, 8}, {50, 8}, {52, 30}}, DarkGreen); // lid raised
        poly(l, {{8, 28}, {13, 11}, {47, 11}, {49, 28}}, Black);
        // A gun's silhouette resting in the foam.
        Canvas gun = pistolShape(false, -6);
        for (int y = 0; y < H; ++y)
        {
            for (int x = 0; x < W; ++x)
            {
                if (gun.get(x, y) != Clear && y >= 14 && y <= 28 && x >= 10 && x <= 46)
                {
                    l.set(x, y + 0, gun.get(x, y) == Brown || gun.get(x, y) == Orange ? DarkGrey : LightGrey);
                }
            }
        }
    }
    l.fillRect(4, 30, 48, 22, DarkGreen);
    l.fillRect(4, 30, 48, 2, Green);
    l.fillRect(4, 49, 48, 3, DarkGrey);
    l.fillRect(14, 37, 6, 5, LightGrey); // latches
    l.fillRect(36, 37, 6, 5, LightGrey);
    l.fillRect(23, 26, 10, 3, DarkGrey); // handle
    // When closed, a dark band over rows 28 to 30 marks where the lid meets the body.
    if (!open)
    {
        l.fillRect(4, 28, 48, 3, DarkGrey);
    }
    if (locked)
    {
        l.fillRect(22, 38, 12, 10, Yellow); // padlock
        l.fillRect(22, 38, 12, 2, Orange);
        l.rect(24, 31, 8, 9, LightGrey);
        l.fillRect(27, 41, 2, 4, Black);
    }
    stamp(c, l);
    return c;
}

Canvas emptyCard()
{
    // Uses no backdrop or layer: a crossed-out frame over a lightly dithered dark field.
    Canvas c(W, H, Night);
    c.dither(0, 0, W, H, DarkBlue, 3);
    c.rect(8, 8, 40, 48, DarkGrey);
    // The diagonals join opposite corners of the frame, which spans x 8..47 and y 8..55.
    c.line(8, 8, 47, 55, DarkGrey);
    c.line(47, 8, 8, 55, DarkGrey);
    return c;
}

} // namespace

Sheet makeIllustrations()
{
    // List order is sheet order, so inserting or moving an entry shifts every later picture's
    // index. The lambdas bind the arguments for the variant pictures.
    const std::vector<std::function<Canvas()>> pictures{
        [] { return herb(Red, Purple, Red, Purple); },
        [] { return herb(Green, DarkGreen, Green, DarkGreen); },
        [] { return herb(Green, DarkGreen, Red, Purple); },
        spray,
        ammo,
        pistolParts,
        [] { return pistol(true); },
        [] { return pistol(false); },
        shotgun,
        crossbow,
        launcher,
        crate,
        vaccine,
        [] { return jewel(Yellow, Orange, Brown); },
        [] { return jewelBox(Yellow); },
        [] { return jewel(Peach, Red, Purple); },
        [] { return jewelBox(Red); },
        [] { return zombie(false); },
        [] { return zombie(true); },
        licker,
        cerberus,
        crow,
        tyrant,
        [] { return crest(0); },
        [] { return crest(1); },
        [] { return crest(2); },
        [] { return crest(3); },
        [] { return crestDoor(0); },
        [] { return crestDoor(1); },
        [] { return key(0, LightGrey, White); },
        [] { return symbolDoor(true); },
        [] { return key(1, Yellow, White); },
        [] { return symbolDoor(false); },
        [] { return key(2, DarkGrey, LightGrey); },
        [] { return weaponCase(true, false); },
        [] { return weaponCase(false, true); },
        emptyCard,
    };
    // Built with the W×H cell size and the list's 37 entries.
    Sheet sheet(W, H, 6, 7, static_cast<int>(pictures.size()));
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        // Each factory runs only here, once, and its canvas goes to index i.
        sheet.put(static_cast<int>(i), pictures[i]());
    }
    return sheet;
}

} // namespace assetgen
