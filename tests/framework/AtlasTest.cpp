/*
 * Tests RectPacker's first-fit placement and Atlas, which packs sheets into one texture and
 * rebases their clips. The packer tests trace the free-rectangle list after each place call. The
 * Atlas tests add sheets with addClip, then read the rebased clips through getClip and the packed
 * pixels through getTexture. Failure cases check that a rejected sheet leaves the free list, the
 * texture size and the next clip index unchanged.
 */
#include "framework/Atlas.hpp"

#include "framework/Exception.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{

using Rects = std::vector<sf::IntRect>;

// One solid colour lets pixel checks tell sheets apart; a failed load is recorded by EXPECT_TRUE,
// but the texture is still returned.
sf::Texture solidSheet(unsigned width, unsigned height, sf::Color colour)
{
    sf::Image image;
    image.create(width, height, colour);
    sf::Texture texture;
    EXPECT_TRUE(texture.loadFromImage(image));
    return texture;
}

// Count 0 takes every frame the grid holds: a 64 x 32 area gives eight 16 x 16 frames.
yiv::Clip gridClip(sf::Vector2u frame, sf::IntRect bounds)
{
    yiv::Clip clip;
    clip.init(frame, bounds, 0, {0, 0});
    return clip;
}

} // namespace

// A placed block splits its free rectangle into two pieces: the strip to its right, as tall as the
// block, and the full-width strip below it. The used rectangle leaves the list and its pieces go
// to the end, so {768, 0, 256, 64} and {256, 64, 768, 64} follow {0, 128, 1024, 896}.
TEST(RectPacker, FirstFitWithGuillotineSplits)
{
    yiv::RectPacker packer({1024, 1024});
    EXPECT_EQ(packer.place({256, 128}), sf::Vector2i(0, 0));
    EXPECT_EQ(packer.getFreeRects(), (Rects{{256, 0, 768, 128}, {0, 128, 1024, 896}}));

    EXPECT_EQ(packer.place({512, 64}), sf::Vector2i(256, 0));
    EXPECT_EQ(packer.getFreeRects(), (Rects{{0, 128, 1024, 896}, {768, 0, 256, 64}, {256, 64, 768, 64}}));

    // The earliest rectangle that holds it wins, not the tightest.
    EXPECT_EQ(packer.place({300, 100}), sf::Vector2i(0, 128));
    EXPECT_EQ(packer.getFreeRects(),
              (Rects{{768, 0, 256, 64}, {256, 64, 768, 64}, {300, 128, 724, 100}, {0, 228, 1024, 796}}));
}

// No piece of zero width or height is kept: the exact fit empties the list so even 1 x 1 fails,
// and a full-width block leaves only the strip below.
TEST(RectPacker, ExactAndFullWidthFitsLeaveNoSliver)
{
    yiv::RectPacker exact({64, 32});
    EXPECT_EQ(exact.place({64, 32}), sf::Vector2i(0, 0));
    EXPECT_TRUE(exact.getFreeRects().empty());
    EXPECT_EQ(exact.place({1, 1}), std::nullopt);

    yiv::RectPacker fullWidth({64, 32});
    EXPECT_EQ(fullWidth.place({64, 10}), sf::Vector2i(0, 0));
    EXPECT_EQ(fullWidth.getFreeRects(), (Rects{{0, 10, 64, 22}}));
}

// Each oversized block, including a width beyond the int range, must give nullopt and leave the
// list as it was after the first placement.
TEST(RectPacker, TooLargeInEitherDirectionChangesNothing)
{
    yiv::RectPacker packer({64, 64});
    ASSERT_TRUE(packer.place({16, 16}));
    const Rects before = packer.getFreeRects();
    for (const sf::Vector2u block : {sf::Vector2u(65, 1), sf::Vector2u(1, 65), sf::Vector2u(4000000000u, 1)})
    {
        EXPECT_EQ(packer.place(block), std::nullopt);
        EXPECT_EQ(packer.getFreeRects(), before);
    }
}

// Red goes to (0, 0) and green beside it at (64, 0), so each rebased frame is the placement plus
// the frame's own position. The half-transparent green must come out unchanged, with black beyond
// both sheets.
TEST(Atlas, CopiesSheetsIntoTheirPlacesAndRebasesTheirClips)
{
    yiv::Atlas atlas(256, 256);
    const sf::Texture red = solidSheet(64, 32, sf::Color::Red);
    const sf::Texture green = solidSheet(32, 16, sf::Color(0, 255, 0, 128));

    const yiv::Clip covering = gridClip({16, 16}, {0, 0, 64, 32});
    ASSERT_EQ(atlas.addClip(red, covering).value(), 0u);
    // Frames from (4, 2) on: the grid is laid over the whole sheet from there,
    // so its last column runs past the sheet's right edge.
    const yiv::Clip offset = gridClip({16, 16}, {4, 2, 64, 32});
    testing::internal::CaptureStderr();
    ASSERT_EQ(atlas.addClip(green, offset).value(), 1u);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("frame count '8', but only '2'"),
              std::string::npos);

    std::vector<sf::IntRect> shifted;
    for (const sf::IntRect& frame : covering.frames)
        shifted.emplace_back(frame.left, frame.top, 16, 16);
    EXPECT_EQ(atlas.getClip(0).frames, shifted) << "a covering clip keeps its layout at (0, 0)";

    const std::vector<sf::IntRect>& moved = atlas.getClip(1).frames;
    ASSERT_EQ(moved.size(), 2u) << "a 32 x 16 sheet from (4, 2) holds one row of two";
    EXPECT_EQ(moved[0], sf::IntRect(64 + 4, 0 + 2, 16, 16));
    EXPECT_EQ(moved[1], sf::IntRect(64 + 20, 0 + 2, 16, 16));
    EXPECT_EQ(atlas.getClip(1).frameSize, sf::Vector2u(16, 16));
    EXPECT_THROW(atlas.getClip(2), std::out_of_range);

    const sf::Image packed = atlas.getTexture().copyToImage();
    ASSERT_EQ(packed.getSize(), sf::Vector2u(256, 256));
    EXPECT_EQ(packed.getPixel(0, 0), sf::Color::Red);
    EXPECT_EQ(packed.getPixel(63, 31), sf::Color::Red);
    EXPECT_EQ(packed.getPixel(64, 0), sf::Color(0, 255, 0, 128)) << "copied as is, not blended";
    EXPECT_EQ(packed.getPixel(95, 15), sf::Color(0, 255, 0, 128));
    EXPECT_EQ(packed.getPixel(96, 0), sf::Color::Black);
    EXPECT_EQ(packed.getPixel(0, 32), sf::Color::Black);
}

TEST(Atlas, ClipWiderThanItsSheetShowsTheLayoutQuirk)
{
    yiv::Atlas atlas(1024, 1024);
    ASSERT_TRUE(atlas.addClip(solidSheet(256, 128, sf::Color::Blue), gridClip({16, 16}, {0, 0, 256, 128})));
    // 64 x 32 sheet, 16 x 16 frames starting at (4, 2): placed at (256, 0),
    // its fourth column reaches four pixels past the sheet.
    const yiv::Clip clip = gridClip({16, 16}, {4, 2, 64, 32});
    ASSERT_EQ(clip.frames.size(), 8u);
    const std::size_t index = atlas.addClip(solidSheet(64, 32, sf::Color::White), clip).value();
    const yiv::Clip& rebased = atlas.getClip(index);
    ASSERT_EQ(rebased.frames.size(), 8u);
    // Columns step 16 from 256 + 4 = 260, so the fourth starts at 308; the fifth frame begins the
    // second row at 2 + 16 = 18.
    EXPECT_EQ(rebased.frames[0], sf::IntRect(260, 2, 16, 16));
    EXPECT_EQ(rebased.frames[3], sf::IntRect(308, 2, 16, 16));
    EXPECT_EQ(rebased.frames[4], sf::IntRect(260, 18, 16, 16));
}

// A sheet too wide comes back as an error value, while malformed clips throw. After all three, the
// list still holds the whole area, the texture is still 0 x 0, and the next good sheet gets index
// 0.
TEST(Atlas, FailuresLeaveTheAtlasUsable)
{
    yiv::Atlas atlas(64, 64);
    const sf::Texture wide = solidSheet(65, 1, sf::Color::Red);
    const auto full = atlas.addClip(wide, gridClip({1, 1}, {0, 0, 65, 1}));
    ASSERT_FALSE(full.has_value());
    EXPECT_EQ(full.error().message, "No free space left in the atlas!");
    EXPECT_EQ(atlas.getFreeRects(), (Rects{{0, 0, 64, 64}}));

    const sf::Texture small = solidSheet(8, 8, sf::Color::Red);
    EXPECT_THROW((void)atlas.addClip(small, yiv::Clip()), std::out_of_range);
    EXPECT_THROW((void)atlas.addClip(small, gridClip({16, 16}, {0, 0, 16, 16})), yiv::Exception)
        << "frames larger than the sheet give no grid";
    EXPECT_EQ(atlas.getFreeRects(), (Rects{{0, 0, 64, 64}}));
    EXPECT_EQ(atlas.getTexture().getSize(), sf::Vector2u(0, 0));

    EXPECT_EQ(atlas.addClip(small, gridClip({8, 8}, {0, 0, 8, 8})).value(), 0u);
}

// One pixel over the GPU's largest texture, creating the atlas texture during the first addClip
// fails, and this throws instead of returning an error value.
TEST(Atlas, TextureLargerThanTheGpuAllowsIsAnException)
{
    yiv::Atlas atlas(sf::Texture::getMaximumSize() + 1, 1);
    try
    {
        (void)atlas.addClip(solidSheet(1, 1, sf::Color::Red), gridClip({1, 1}, {0, 0, 1, 1}));
        FAIL() << "no exception";
    }
    catch (const yiv::Exception& exception)
    {
        EXPECT_TRUE(std::string(exception.what())
                        .starts_with("Error message: Could not create underlying atlas texture"));
    }
}
