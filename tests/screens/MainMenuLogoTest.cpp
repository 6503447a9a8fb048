// The main menu's logo at the game's portrait size, the narrowest window the
// menus are laid out for, and a common desktop size: drawn whole, pixel for
// pixel, inside the content column.

#include "screens/AppStateMainMenu.hpp"
#include "support/ScreenTestFixture.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace
{

class MainMenuLogoTest : public hedtest::ScreenTestFixture, public ::testing::WithParamInterface<sf::Vector2u>
{
};

TEST_P(MainMenuLogoTest, TheLogoIsDrawnWholeAndCrispInsideTheContentColumn)
{
    const sf::Vector2u size = GetParam();
    open(size);
    app->pushState<AppStateMainMenu>(container(), container().settings);
    const sf::Image logo = container().resourceManager.get<sf::Texture>("wraithdecks_logo.png").copyToImage();
    const auto title = findWidget<gui::Panel>(
        [&](const gui::Panel& panel)
        {
            const gui::Texture texture = panel.getRenderer()->getTextureBackground();
            return texture && texture.getImageSize() == logo.getSize();
        });
    ASSERT_TRUE(title) << "no panel shows the logo";
    const auto content = gui().get<gui::Widget>("DefaultLayoutContentPanel");
    ASSERT_TRUE(content);
    const sf::Image frame = drawPicture(fmt::format("screens/main-menu-logo-{}x{}.png", size.x, size.y));

    const sf::FloatRect drawn = title->getAbsoluteRect();
    const sf::FloatRect column = content->getParent()->getAbsoluteRect();
    EXPECT_GE(drawn.left, column.left);
    EXPECT_LE(drawn.left + drawn.width, column.left + column.width);
    EXPECT_GE(drawn.top, 0.f);

    // At the default scale the title area matches the picture, so each of its
    // pixels lands on one pixel of the window, at whole-pixel offsets.
    ASSERT_EQ(drawn.width, static_cast<float>(logo.getSize().x));
    ASSERT_EQ(drawn.height, static_cast<float>(logo.getSize().y));
    ASSERT_EQ(drawn.left, static_cast<float>(static_cast<unsigned>(drawn.left)));
    const auto left = static_cast<unsigned>(drawn.left);
    const auto top = static_cast<unsigned>(drawn.top);
    int mismatches = 0;
    for (unsigned y = 0; y < logo.getSize().y; ++y)
        for (unsigned x = 0; x < logo.getSize().x; ++x)
            if (logo.getPixel(x, y).a == 255 && frame.getPixel(left + x, top + y) != logo.getPixel(x, y))
                ++mismatches;
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MainMenuLogoTest,
                         ::testing::Values(sf::Vector2u(360, 640), sf::Vector2u(540, 960),
                                           sf::Vector2u(1280, 720)),
                         [](const ::testing::TestParamInfo<sf::Vector2u>& info)
                         { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
