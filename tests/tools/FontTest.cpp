/*
 * Checks both generated fonts, through one parameterised suite, at the two sizes the program uses.
 * At size 5 every printable ASCII glyph must be 4 units wide, sit within 3 by 5 above the
 * baseline, and use only fully opaque or clear pixels. At size 20 the fonts must scale by four.
 */
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{

const std::filesystem::path fonts = std::filesystem::path(HED_ASSET_DIR) / "fonts";

class Fonts : public testing::TestWithParam<const char*>
{
};

} // namespace

// Card texts are drawn at character size 5 and hold up to 16 characters in
// 66 units; each glyph must be crisp there, whole pixels of full or no ink.
TEST_P(Fonts, GiveCrispGlyphsForEveryPrintableCharacterAtSizeFive)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile((fonts / GetParam()).string()));
    // The 95 printable ASCII characters, space to tilde.
    for (char c = ' '; c <= '~'; ++c)
    {
        SCOPED_TRACE(std::string("character '") + c + "'");
        const sf::Glyph& glyph = font.getGlyph(static_cast<sf::Uint32>(c), 5, false);
        EXPECT_EQ(glyph.advance, 4.0f);
        if (c == ' ')
        {
            continue;
        }
        ASSERT_GT(glyph.textureRect.width, 0);
        EXPECT_LE(glyph.bounds.width, 3.0f);
        EXPECT_LE(glyph.bounds.height, 5.0f);
        EXPECT_GE(glyph.bounds.top, -5.0f);
        EXPECT_LE(glyph.bounds.top + glyph.bounds.height, 0.0f) << "no glyph reaches below the baseline";
        // Copied after getGlyph, because that call adds the glyph to the size-5 page. An earlier
        // copy might not hold its pixels.
        const sf::Image atlas = font.getTexture(5).copyToImage();
        int ink = 0;
        for (int y = 0; y < glyph.textureRect.height; ++y)
        {
            for (int x = 0; x < glyph.textureRect.width; ++x)
            {
                const auto alpha = atlas
                                       .getPixel(static_cast<unsigned>(glyph.textureRect.left + x),
                                                 static_cast<unsigned>(glyph.textureRect.top + y))
                                       .a;
                EXPECT_TRUE(alpha == 0 || alpha == 255) << "grey pixel at " << x << ", " << y;
                ink += alpha == 255;
            }
        }
        EXPECT_GT(ink, 0);
    }
    // The last glyph's spacing column does not count: 16 × 4 − 1 = 63, which fits in 66.
    EXPECT_LE(16 * font.getGlyph('m', 5, false).advance - 1, 66.0f);
}

TEST_P(Fonts, ScaleToTheGuiTextSize)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile((fonts / GetParam()).string()));
    const sf::Glyph& glyph = font.getGlyph('H', 20, false);
    // 20 is four times size 5, so the 4-unit advance becomes 16 and a full-height 'H' becomes 20
    // rows.
    EXPECT_EQ(glyph.advance, 16.0f);
    EXPECT_EQ(glyph.bounds.height, 20.0f);
    EXPECT_GT(font.getLineSpacing(20), 20.0f);
}

INSTANTIATE_TEST_SUITE_P(BothFonts, Fonts, testing::Values("pico-8.ttf", "pico-8-fixed-line-spacing.ttf"));
