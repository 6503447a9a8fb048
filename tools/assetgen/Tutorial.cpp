/*
 * Draws the how-to-play pages as pictures of staged game boards. Each page gets a fresh Scene,
 * which places frames from the shared Sheets onto a black page in board units, mapped through a
 * zoom of 2 and an origin that centres a 128 by 228 board. A common step lays down the background,
 * the HUD and a card back. Cards, arrows, pointers and rings then go on top in call order, so
 * later calls cover earlier ones. makeTutorialPages returns each framed, doubled page paired with
 * its file name.
 */
#include "tools/assetgen/Art.hpp"
#include "tools/assetgen/ArtKit.hpp"

#include <array>
#include <cmath>
#include <string>

namespace assetgen
{
namespace
{

// A card as the board draws it: the frames and texts that make its face.
struct Face
{
    // Frame indices into the illustration, card-background and icon sheets.
    int illustration;
    int background;
    int powerIcon;
    // Number of powerIcon frames drawn in a row along the card's foot; ammo counts icon frame 4
    // stacked down its left edge.
    int power;
    int ammo;
    std::string name;
    // Four text rows drawn 6 pixels apart; an empty string leaves its row blank.
    std::array<std::string, 4> lines;
};

const Face zombieCard{17, 3, 7, 1, 0, "zombie", {"on killed:", "chance to spawn", "a crimson head.", ""}};
const Face crimsonCard{
    18, 3, 7, 2, 0, "crimson head", {"vigilant:", "decreases your", "chance to evade.", ""}};
const Face pistolCard{7, 4, 9, 1, 3, "pistol", {"", "", "", ""}};
const Face shotgunCard{
    8, 4, 9, 2, 2, "shotgun", {"chance to deal", "extra damage,", "negates evasive", "moster ability"}};
const Face ammoCard{4, 2, 10, 0, 3, "ammo", {"restores ammo", "for a chosen", "weapon.", ""}};
const Face greenHerbCard{
    1, 3, 8, 2, 0, "green herb", {"restores portion", "of your health.", "try mixing with", "red herb."}};
const Face redHerbCard{
    0, 3, 8, 1, 0, "red herb", {"restores portion", "of your health.", "try mixing with", "green herb."}};
const Face spadeKeyCard{29, 2, 10, 0, 0, "spade key", {"key with a", "spade symbol.", "", ""}};
const Face vaccineCard{12, 2, 8, 0, 0, "vaccine", {"use this to cure", "the infection.", "", ""}};
const Face crateCard{11, 2, 10, 0, 0, "crate", {"try putting this", "card into your", "inventory.", ""}};

constexpr int pageW = 307; // 921 by 1416 in thirds
constexpr int pageH = 472;
constexpr int zoom = 2;
// These offsets centre a 128 by 228 board at zoom 2: (307 - 256) / 2 = 25 and (472 - 456) / 2 = 8.
constexpr int originX = (pageW - 128 * zoom) / 2;
constexpr int originY = (pageH - 228 * zoom) / 2;

// Draws the board the way the game's renderer does, into a page picture.
class Scene
{
public:
    explicit Scene(const Sheets& sheets) : s(sheets), page(pageW, pageH, Black) {}

    void background(int frame) { draw(s.playBackground.frame(frame), 0, 0, 1); }

    void hud(int lives, int maxLives, int infectionPercent)
    {
        for (int k = 0; k < 3; ++k)
        {
            draw(s.icons.frame(k), static_cast<float>(k * 54), 1, 1);
        }
        // A 71-unit strip is split into maxLives cells, and each life starts half of min(10, cell)
        // left of its cell's centre. With maxLives 5, cell is 14.2 and the first life lands at 8 +
        // 7.1 - 5 = 10.1.
        const float cell = 71.0f / static_cast<float>(maxLives);
        for (int i = 0; i < lives; ++i)
        {
            draw(s.icons.frame(6), 8 + cell / 2 - std::min(10.0f, cell) / 2 + static_cast<float>(i) * cell,
                 150, 1);
        }
        // The infection percentage is written small into its own canvas and then drawn at double
        // scale.
        Canvas number(40, 6);
        number.text(0, 0, std::to_string(infectionPercent), Red);
        draw(number, 95, 160, 2);
    }

    // Builds the face on a copy of the background frame before scaling, so text and icons shrink
    // with the card. The illustration goes at (10,9), ammo icons every 7 pixels from y 13, power
    // icons every 12 pixels at y 102, the name at the top and the four lines from y 76.
    void card(const Face& f, float x, float y, float scale)
    {
        Canvas c = s.cardBackgrounds.frame(f.background);
        c.blit(s.illustrations.frame(f.illustration), 10, 9);
        for (int i = 0; i < f.ammo; ++i)
        {
            c.blit(s.icons.frame(4), 0, 13 + 7 * i);
        }
        for (int i = 0; i < f.power; ++i)
        {
            c.blit(s.icons.frame(f.powerIcon), 2 + 12 * i, 102);
        }
        c.text(10, 2, f.name, White);
        for (int i = 0; i < 4; ++i)
        {
            c.text(5, 76 + 6 * i, f.lines[static_cast<std::size_t>(i)], White);
        }
        draw(c, x, y, scale);
    }

    void cardBack(float x, float y, float scale) { draw(s.cardBackgrounds.frame(5), x, y, scale); }
    void icon(int frame, float x, float y) { draw(s.icons.frame(frame), x, y, 1); }

    // A bold arrow in board units, to show the drag.
    void arrow(float x0, float y0, float x1, float y1)
    {
        // The arrow goes on its own page-sized layer so outline acts on it alone before the blit.
        // Its sizes are in page pixels, not board units.
        Canvas l(pageW, pageH);
        const float ax = px(x0), ay = py(y0), bx = px(x1), by = py(y1);
        const float dx = bx - ax, dy = by - ay;
        const float len = std::sqrt(dx * dx + dy * dy);
        const float ux = dx / len, uy = dy / len;
        // The shaft stops 12 pixels short of the tip so the head, 16 pixels deep and 20 wide,
        // covers its end.
        bar(l, ax, ay, bx - ux * 12, by - uy * 12, 6, Yellow);
        poly(l,
             {{bx, by},
              {bx - ux * 16 - uy * 10, by - uy * 16 + ux * 10},
              {bx - ux * 16 + uy * 10, by - uy * 16 - ux * 10}},
             Yellow);
        l.outline(Black);
        page.blit(l, 0, 0);
    }

    // Four nested rectangles one pixel apart, black, yellow, yellow and black from the outside in,
    // around the board area converted to page pixels.
    void ring(float x, float y, float w, float h)
    {
        const int x0 = static_cast<int>(px(x)), y0 = static_cast<int>(py(y));
        const int x1 = static_cast<int>(px(x + w)), y1 = static_cast<int>(py(y + h));
        page.rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6, Black);
        page.rect(x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4, Yellow);
        page.rect(x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2, Yellow);
        page.rect(x0, y0, x1 - x0, y1 - y0, Black);
    }

    void pointer(float x, float y)
    {
        page.blit(makeCursor(), static_cast<int>(px(x)), static_cast<int>(py(y)));
    }

    // Framing happens on a copy, so page itself is left unchanged.
    Canvas result() const
    {
        Canvas framed = page;
        framed.rect(0, 0, pageW, pageH, DarkBlue);
        // Twice the drawn size keeps the pixels square on a large window while
        // the start-up decode of nine pages stays cheap.
        return framed.scaled(2);
    }

private:
    // Converts board units to page pixels: x = 10 maps to 25 + 20 = 45.
    static float px(float x) { return static_cast<float>(originX) + x * zoom; }
    static float py(float y) { return static_cast<float>(originY) + y * zoom; }

    // Nearest-neighbour scaling, as the game's unsmoothed atlas draws.
    void draw(const Canvas& src, float x, float y, float scale)
    {
        // Each target pixel samples the source at its position divided by f, and Clear samples are
        // skipped so the page shows through. At scale third, f is 2/3 and target column 3 reads
        // source column 4.
        const float f = scale * zoom;
        const int w = static_cast<int>(static_cast<float>(src.width()) * f);
        const int h = static_cast<int>(static_cast<float>(src.height()) * f);
        // Placement rounds to the nearest pixel, while the sizes above truncate.
        const int dx = static_cast<int>(std::lround(px(x)));
        const int dy = static_cast<int>(std::lround(py(y)));
        for (int j = 0; j < h; ++j)
        {
            for (int i = 0; i < w; ++i)
            {
                const int c = src.get(static_cast<int>(static_cast<float>(i) / f),
                                      static_cast<int>(static_cast<float>(j) / f));
                if (c != Clear)
                {
                    page.set(dx + i, dy + j, c);
                }
            }
        }
    }

    const Sheets& s;
    Canvas page;
};

// Hand cards and the card back are drawn at a third of full size.
constexpr float third = 1.0f / 3.0f;
// Hand slots sit 43.5 units apart: slots 0, 1 and 2 are at 8, 51.5 and 95.
float slotX(int j)
{
    return 8.0f + 43.5f * static_cast<float>(j);
}

} // namespace

std::vector<std::pair<std::string, Canvas>> makeTutorialPages(const Sheets& sheets)
{
    std::vector<std::pair<std::string, Canvas>> pages;
    // Every page starts with the same layers: a background frame, a HUD with five maximum lives,
    // and the card back at (94,27).
    auto common = [&](Scene& sc, int frame, int lives, int infection)
    {
        sc.background(frame);
        sc.hud(lives, 5, infection);
        sc.cardBack(94, 27, third);
    };
    {
        // A new Scene per page, so nothing drawn for one page carries into the next.
        Scene sc(sheets);
        common(sc, 3, 5, 11);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(zombieCard, 80, 70, 0.5f);
        sc.arrow(44, 70, 100, 108);
        sc.pointer(96, 90);
        pages.emplace_back("skip.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 12, 5, 14);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(greenHerbCard, 44, 140, 0.5f);
        sc.arrow(44, 60, 62, 190);
        sc.pointer(60, 160);
        pages.emplace_back("take.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 1, 4, 20);
        sc.card(zombieCard, 6, 27, 1);
        sc.card(pistolCard, 34, 72, third);
        sc.icon(17, 36, 57);
        sc.arrow(20, 200, 40, 100);
        sc.pointer(40, 80);
        pages.emplace_back("attack.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 6, 4, 26);
        sc.card(crateCard, 6, 27, 1);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(ammoCard, 18, 176, third);
        sc.arrow(64, 200, 36, 196);
        sc.pointer(30, 190);
        pages.emplace_back("combine.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 4, 3, 31);
        sc.card(crimsonCard, 6, 27, 1);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(greenHerbCard, 40, 146, third);
        sc.icon(16, 36, 150);
        sc.arrow(64, 214, 60, 166);
        sc.pointer(52, 160);
        pages.emplace_back("heal.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 3, 5, 34);
        sc.card(crateCard, 6, 27, 1);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(redHerbCard, slotX(1), 182, third);
        sc.card(spadeKeyCard, 98, 86, third);
        sc.arrow(108, 190, 108, 132);
        sc.pointer(112, 110);
        pages.emplace_back("discard.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 0, 5, 40);
        sc.card(crimsonCard, 6, 27, 1);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(shotgunCard, slotX(1), 182, third);
        // Pages with rings show only highlights, with no arrow or pointer.
        sc.ring(7, 128, 25, 11);
        sc.ring(slotX(1), 215, 10, 4);
        sc.ring(8, 149, 73, 11);
        pages.emplace_back("diamonds.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 0, 5, 46);
        sc.card(shotgunCard, 6, 27, 1);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(ammoCard, slotX(2), 182, third);
        sc.ring(6, 39, 7, 21);
        sc.ring(slotX(0), 185, 3, 9);
        pages.emplace_back("ammo.png", sc.result());
    }
    {
        Scene sc(sheets);
        common(sc, 4, 2, 88);
        sc.card(zombieCard, 6, 27, 1);
        sc.card(pistolCard, slotX(0), 182, third);
        sc.card(vaccineCard, 40, 146, third);
        sc.ring(90, 148, 34, 25);
        sc.arrow(108, 214, 62, 166);
        sc.pointer(52, 160);
        pages.emplace_back("vaccine.png", sc.result());
    }
    // Pages come back in drawing order, which sets their order in main's review sheet.
    return pages;
}

} // namespace assetgen
