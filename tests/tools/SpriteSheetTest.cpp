/*
 * Checks the generated sprite sheets against what drawing code needs. Each sheet is read with its
 * ".clip" file through JsonLoader. The checks cover frame size and count, a grid with no margin,
 * frames inside the image, distinct frames where a duplicate would show the wrong state, and a fit
 * into one 1024 by 1024 atlas in table order. Two standalone pictures are checked for their cursor
 * tip and page proportion.
 */
#include "framework/Atlas.hpp"
#include "framework/Clip.hpp"
#include "framework/JsonLoader.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{

const fs::path graphics = fs::path(HED_ASSET_DIR) / "graphics";

// minFrames and maxFrames are inclusive bounds on the clip's frame count.
struct SheetNeed
{
    const char* image;
    unsigned frameWidth;
    unsigned frameHeight;
    std::size_t minFrames; // the highest frame the drawing code takes, plus one
    std::size_t maxFrames;
};

// What the board renderer draws from each sheet, in the order it packs them.
constexpr SheetNeed sheets[] = {
    {"playbgr.png", 128, 228, 15, 15},
    {"cardbgr.png", 76, 114, 6, 64},
    {"wraith_decks_icons.png", 20, 20, 26, 64},
    {"wraith_decks_illustrations.png", 56, 64, 37, 37},
};

sf::Image loadImage(const fs::path& path)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(path.string())) << path;
    return image;
}

// Compares a.width by a.height pixels, starting at each rectangle's corner. b is assumed to be the
// same size.
bool sameFrame(const sf::Image& image, const sf::IntRect& a, const sf::IntRect& b)
{
    for (int y = 0; y < a.height; ++y)
    {
        for (int x = 0; x < a.width; ++x)
        {
            if (image.getPixel(static_cast<unsigned>(a.left + x), static_cast<unsigned>(a.top + y)) !=
                image.getPixel(static_cast<unsigned>(b.left + x), static_cast<unsigned>(b.top + y)))
            {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(SpriteSheets, ClipsCoverTheirSheetsWithTheFramesTheBoardDraws)
{
    for (const auto& need : sheets)
    {
        SCOPED_TRACE(need.image);
        const yiv::Clip clip = yiv::JsonLoader().readClip(graphics / (std::string(need.image) + ".clip"));
        const sf::Image image = loadImage(graphics / need.image);
        EXPECT_EQ(clip.frameSize, sf::Vector2u(need.frameWidth, need.frameHeight));
        EXPECT_GE(clip.frames.size(), need.minFrames);
        EXPECT_LE(clip.frames.size(), need.maxFrames);
        ASSERT_FALSE(clip.frames.empty());
        EXPECT_EQ(clip.frames.front(),
                  sf::IntRect(0, 0, static_cast<int>(need.frameWidth), static_cast<int>(need.frameHeight)));
        // The sheet is exactly its grid: no partial cells, no margin.
        EXPECT_EQ(image.getSize().x % need.frameWidth, 0u);
        EXPECT_EQ(image.getSize().y % need.frameHeight, 0u);
        // cells is the number of whole grid cells. A 640 by 684 image with 128 by 228 frames gives
        // 5 × 3 = 15.
        const auto cells = (image.getSize().x / need.frameWidth) * (image.getSize().y / need.frameHeight);
        // Fewer than one row of unused cells: 15 cells and 15 frames give 0, which is under 5.
        // More frames than cells wraps the unsigned difference, so that fails as well.
        EXPECT_LT(cells - clip.frames.size(), image.getSize().x / need.frameWidth) << "a whole empty row";
        for (const auto& frame : clip.frames)
        {
            EXPECT_LE(static_cast<unsigned>(frame.left + frame.width), image.getSize().x);
            EXPECT_LE(static_cast<unsigned>(frame.top + frame.height), image.getSize().y);
        }
    }
}

// A frame drawn twice by mistake would show the wrong hover state or card.
TEST(SpriteSheets, BoardStatesAndIllustrationsAreAllDifferent)
{
    for (const char* name : {"playbgr.png", "wraith_decks_illustrations.png"})
    {
        SCOPED_TRACE(name);
        const yiv::Clip clip = yiv::JsonLoader().readClip(graphics / (std::string(name) + ".clip"));
        const sf::Image image = loadImage(graphics / name);
        // Every pair is compared once: 15 frames give 105 pairs, and 37 give 666.
        for (std::size_t i = 0; i < clip.frames.size(); ++i)
        {
            for (std::size_t j = i + 1; j < clip.frames.size(); ++j)
            {
                EXPECT_FALSE(sameFrame(image, clip.frames[i], clip.frames[j]))
                    << "frames " << i << " and " << j;
            }
        }
    }
}

TEST(SpriteSheets, FitTheBoardAtlasInPackingOrder)
{
    // Sheets are added in table order, so each later sheet must fit in the space the earlier ones
    // leave.
    yiv::Atlas atlas(1024, 1024);
    for (const auto& need : sheets)
    {
        SCOPED_TRACE(need.image);
        sf::Texture texture;
        ASSERT_TRUE(texture.loadFromFile((graphics / need.image).string()));
        const yiv::Clip clip = yiv::JsonLoader().readClip(graphics / (std::string(need.image) + ".clip"));
        const auto index = atlas.addClip(texture, clip);
        // Reports the atlas's own reason when the sheet does not fit.
        ASSERT_TRUE(index.has_value()) << index.error().message;
        EXPECT_EQ(atlas.getClip(*index).frames.size(), clip.frames.size());
    }
}

TEST(Pictures, CursorTipIsItsTopLeftPixel)
{
    const sf::Image cursor = loadImage(graphics / "cursor.png");
    // An opaque top-left pixel and a clear top-right one mark the tip at the origin.
    EXPECT_EQ(cursor.getPixel(0, 0).a, 255);
    EXPECT_EQ(cursor.getPixel(cursor.getSize().x - 1, 0).a, 0);
}

TEST(Pictures, HowToPlayPagesKeepTheirProportion)
{
    for (const char* name : {"skip.png", "take.png", "attack.png", "combine.png", "heal.png", "discard.png",
                             "diamonds.png", "ammo.png", "vaccine.png"})
    {
        const sf::Image page = loadImage(fs::path(HED_ASSET_DIR) / "graphics-tgui" / name);
        // Cross-multiplies to test 921:1416 without rounding. For example, 307 by 472 gives
        // 434,712 on both sides.
        EXPECT_EQ(page.getSize().x * 1416, page.getSize().y * 921) << name;
    }
}
