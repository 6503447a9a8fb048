#include "game/CrispFont.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace
{

const std::filesystem::path fontPath = std::filesystem::path(HED_ASSET_DIR) / "fonts" / "pico-8.ttf";

// Draws card-sized text (size 5) magnified seven times, white on black, and
// counts the pixels of any other colour: the smear of filtered glyphs.
int blendedPixels(const sf::Font& font)
{
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(420, 70));
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, 60.f, 10.f)));
    target.clear(sf::Color::Black);
    sf::Text text("ZOMBIE 0123 dodged", font, 5);
    text.setPosition(1.3f, 2.6f); // off the pixel grid, as a moving card is
    target.draw(text);
    target.display();

    const sf::Image image = target.getTexture().copyToImage();
    int blended = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x)
            if (const sf::Color c = image.getPixel(x, y); c != sf::Color::Black && c != sf::Color::White)
                ++blended;
    return blended;
}

TEST(CrispFont, MagnifiedPixelTextKeepsHardEdges)
{
    ASSERT_TRUE(std::filesystem::exists(fontPath)) << "no generated font at " << fontPath;
    sf::Font filtered;
    sf::Font crisp;
    ASSERT_TRUE(filtered.loadFromFile(fontPath.string()));
    ASSERT_TRUE(crisp.loadFromFile(fontPath.string()));
    makeGlyphsCrisp(crisp, 5);

    const int smeared = blendedPixels(filtered);
    const int sharp = blendedPixels(crisp);
    std::cout << "blended pixels: filtered " << smeared << ", crisp " << sharp << '\n';
    EXPECT_GT(smeared, 0);
    EXPECT_EQ(sharp, 0);

    // Glyphs first met after the start stay sharp too.
    EXPECT_EQ(crisp.getTexture(5).isSmooth(), false);
    crisp.getGlyph(0xe9, 5, false);
    EXPECT_EQ(crisp.getTexture(5).isSmooth(), false);
}

} // namespace
