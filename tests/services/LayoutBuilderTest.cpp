/*
 * Checks the layout LayoutBuilder produces on the fixture's 400 by 600 window with rows of 31
 * pixels. It covers the metrics derived from the row height, where the title, content panel and
 * corner widget land, how text and logo titles are sized, and which background the root shows.
 * Each case chains with-calls on a builder made from the fixture's sizer and takes its root. Most
 * cases then put the root in the GUI before reading absolute rectangles.
 */
#include "services/LayoutBuilder.hpp"

#include "MenuBuilderFixture.hpp"
#include "services/WidgetBuilder.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using LayoutBuilderTest = hedtest::MenuBuilderFixture;

// Each metric is a multiple of the row height except the margin, which is half of it rounded down:
// 31 gives 62, 15 (from 15.5) and 93, and 62 gives 124, 31 and 186.
TEST(LayoutMetrics, AreMultiplesOfTheRowHeightWithTheMarginRoundedDown)
{
    EXPECT_EQ(LayoutMetrics::forRowHeight(31),
              (LayoutMetrics{.cornerSize = 62, .cornerMargin = 15, .titleHeight = 93}));
    EXPECT_EQ(LayoutMetrics::forRowHeight(62),
              (LayoutMetrics{.cornerSize = 124, .cornerMargin = 31, .titleHeight = 186}));
}

TEST_F(LayoutBuilderTest, FrameHasTitleOnTopContentBelowAndTheBackButtonInTheCorner)
{
    auto content = gui::Group::create();
    auto back = WidgetBuilder::createButton(
        "back", [] {}, sizer);
    // The builder is chained and its root member read at the end; withoutBackground leaves the
    // theme's plain ground, so only geometry is under test here.
    const gui::Container::Ptr root = LayoutBuilder(sizer)
                                         .withoutBackground()
                                         .withTitle("options", true)
                                         .withContent(content)
                                         .withCornerWidget(back)
                                         .root;
    // Placing the root in the fixture's GUI gives it the 400 by 600 window area, and the absolute
    // rectangles below are measured in that area.
    gui.replaceAllWidgets(root);

    EXPECT_EQ(root->getAbsoluteRect(), sf::FloatRect(0, 0, 400, 600));
    const auto title = std::dynamic_pointer_cast<gui::Container>(root->getWidgets().at(0));
    EXPECT_EQ(title->getAbsoluteRect(), sf::FloatRect(0, 0, 400, 93));
    const auto titleLabel = std::dynamic_pointer_cast<gui::Label>(title->getWidgets().at(0));
    EXPECT_EQ(titleLabel->getText(), "options");
    EXPECT_EQ(titleLabel->getSize(), sf::Vector2f(400, 93));
    EXPECT_EQ(titleLabel->getHorizontalAlignment(), gui::HorizontalAlignment::Center);

    // 90 % wide and centred, from the title down to the room of the corner box.
    EXPECT_EQ(gui.get<gui::Widget>("DefaultLayoutContentPanel"), content);
    // Numbers for rows of 31: 90 % of 400 is 360, centred at left 20, and the panel starts under
    // the 93 title. Its height is 600 - 93 - 62 - 15 = 430, leaving the corner size and margin
    // free at the bottom.
    EXPECT_EQ(content->getParent()->getAbsoluteRect(), sf::FloatRect(20, 93, 360, 600 - 93 - 62 - 15));

    const sf::FloatRect corner = back->getParent()->getAbsoluteRect();
    // The corner box sits one margin (15) from the left and from the bottom, so its bottom edge is
    // at 585. Its width of 124 is twice the 62 corner size, and the non-whole height of 37.2 needs
    // float comparisons.
    EXPECT_FLOAT_EQ(corner.left, 15);
    EXPECT_FLOAT_EQ(corner.width, 124);
    EXPECT_FLOAT_EQ(corner.height, 37.2f);
    EXPECT_FLOAT_EQ(corner.top + corner.height, 600 - 15);
    // The captioned button fills its corner box exactly.
    EXPECT_EQ(back->getAbsoluteRect(), corner);
}

TEST_F(LayoutBuilderTest, TextTitleSizeAndCornerBoxFollowTheirArguments)
{
    // The root is not put in the GUI here, since only the title label's text size is read: 24 when
    // compact, 48 otherwise.
    for (const bool compact : {true, false})
    {
        const auto root = LayoutBuilder(sizer).withoutBackground().withTitle("you died", compact).root;
        const auto title = std::dynamic_pointer_cast<gui::Container>(root->getWidgets().at(0));
        EXPECT_EQ(title->getWidgets().at(0)->getTextSize(), compact ? 24u : 48u);
    }

    // A button without a caption (a picture) gets a square box.
    auto icon = WidgetBuilder::createButton(
        "", [] {}, sizer);
    gui.replaceAllWidgets(
        LayoutBuilder(sizer).withoutBackground().withTitle("", true).withCornerWidget(icon).root);
    // The square takes the corner size of 62 and sits a 15 margin from the left and bottom edges:
    // top = 600 - 62 - 15 = 523.
    EXPECT_EQ(icon->getAbsoluteRect(), sf::FloatRect(15, 600 - 62 - 15, 62, 62));
}

TEST_F(LayoutBuilderTest, LogoTitleKeepsThePicturesProportionsCentredAtTheTop)
{
    sf::Texture logo;
    // A blank 400 by 150 texture; only its proportions matter to the layout.
    ASSERT_TRUE(logo.create(400, 150));
    const auto root = LayoutBuilder(sizer).withoutBackground().withTitle(logo).root;
    gui.replaceAllWidgets(root);

    const auto title = std::dynamic_pointer_cast<gui::Container>(root->getWidgets().at(0));
    // The title keeps the height 93 and scales the width by the picture's ratio, 93 * 400 / 150 =
    // 248, centred at (400 - 248) / 2 = 76.
    EXPECT_EQ(title->getAbsoluteRect(), sf::FloatRect((400 - 248) / 2.f, 0, 248, 93));
    const auto picture = title->getWidgets().at(0);
    EXPECT_EQ(picture->getAbsoluteRect(), title->getAbsoluteRect());
    EXPECT_EQ(picture->getRenderer()->getTextureBackground().getImageSize(), sf::Vector2u(400, 150));

    // A picture without pixels is reported, not divided by.
    EXPECT_THROW(LayoutBuilder(sizer).withoutBackground().withTitle(sf::Texture()), std::runtime_error);
}

TEST_F(LayoutBuilderTest, BackgroundPictureCoversTheWindowUnsmoothedOrTheThemeGroundShows)
{
    sf::Image pixels;
    pixels.create(4, 2, sf::Color::Red);
    sf::Texture picture;
    ASSERT_TRUE(picture.loadFromImage(pixels));
    // The container turns smoothing off before any layout is built.
    gui::Texture::setDefaultSmooth(false);

    const auto pictured = LayoutBuilder(sizer).withBackground(picture).root;
    gui.replaceAllWidgets(pictured);
    EXPECT_EQ(pictured->getAbsoluteRect(), sf::FloatRect(0, 0, 400, 600));
    const gui::Texture background = pictured->getRenderer()->getTextureBackground();
    EXPECT_EQ(background.getImageSize(), sf::Vector2u(4, 2));
    EXPECT_FALSE(background.isSmooth());
    // EXPECT failures do not return early, so the global default is always restored for the tests
    // that follow.
    gui::Texture::setDefaultSmooth(true);

    const auto plain = LayoutBuilder(sizer).withoutBackground().root;
    // Without a background picture the renderer has no texture and shows the theme's background
    // colour instead.
    EXPECT_FALSE(plain->getRenderer()->getTextureBackground());
    EXPECT_EQ(plain->getRenderer()->getBackgroundColor(), sf::Color(17, 29, 53));
}

} // namespace
