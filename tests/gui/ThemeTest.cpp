/*
 * Exercises theme parsing and loading: parseTheme turns INI-style text into named renderer
 * sections, and Theme::create and Theme::fromText build themes from files or text. Renderer holds
 * the property values for each widget type. Parse errors must be std::runtime_error whose message
 * starts with the source name and line given to the parser. A default theme installed through
 * guitest::ScopedDefaultTheme reaches only widgets made while it is in scope.
 */
#include "GuiTestSupport.hpp"
#include "gui/Button.hpp"
#include "gui/ThemeParser.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace
{

TEST(ThemeParser, ReadsSectionsColoursNumbersAndOutlines)
{
    // Keys may be indented or unspaced around '=', and lines starting with ';' are skipped;
    // exactly two sections must come out.
    const gui::ThemeSections sections = gui::parseTheme(R"(
; comment
[Button]
  BackgroundColor = #1D2B53
BackgroundColorHover=#FF004D80
Borders = 2
Padding = 6 0
Opacity = 0.5

[Panel]
Borders = 1, 2, 3, 4
)",
                                                        "test");
    ASSERT_EQ(sections.size(), 2u);
    const gui::Renderer& button = sections.at("Button");
    EXPECT_EQ(button.getColor("BackgroundColor"), gui::Color(29, 43, 83));
    // The eight-digit colour carries an alpha byte, so 80 hex gives 128; the "Hover" state reads
    // the BackgroundColorHover key.
    EXPECT_EQ(button.getColor("BackgroundColor", "Hover", gui::Color::Black), gui::Color(255, 0, 77, 128));
    // With no BackgroundColorDown key, the state lookup falls back to the plain BackgroundColor
    // rather than to the Black default passed in.
    EXPECT_EQ(button.getColor("BackgroundColor", "Down", gui::Color::Black), gui::Color(29, 43, 83));
    EXPECT_EQ(button.getBorders(), gui::Outline(2));
    // Two values are repeated as a pair to fill four sides; a single value (Borders = 2) fills all
    // four, and four values, comma separated for Panel, are taken as they are.
    EXPECT_EQ(button.getPadding(), gui::Outline(6, 0, 6, 0));
    EXPECT_FLOAT_EQ(button.getOpacity(), 0.5f);
    EXPECT_EQ(sections.at("Panel").getBorders(), gui::Outline(1, 2, 3, 4));
}

TEST(ThemeParser, AcceptsWindowsLineEndsAndAByteOrderMark)
{
    // The section must parse despite the leading mark bytes and the \r\n line ends, so neither may
    // end up in the section name or in the colour value.
    const gui::ThemeSections sections =
        gui::parseTheme("\xEF\xBB\xBF[Label]\r\nTextColor = #FFF1E8\r\n", "test");
    EXPECT_EQ(sections.at("Label").getTextColor(), gui::Color(255, 241, 232));
}

TEST(ThemeParser, BrokenTextIsAnErrorNamingTheLine)
{
    const struct
    {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[Button]\nBackgroundColor = #12345\n", "test:2: colour"},
        {"[Button]\nBackgroundColor = red\n", "test:2:"},
        {"[Button]\nBackgroundColour = #123456\n", "test:2: unknown property 'BackgroundColour'"},
        {"[Buton]\n", "test:1: unknown widget type 'Buton'"},
        {"[Button\n", "test:1:"},
        {"Borders = 2\n", "test:1: property outside"},
        {"[Button]\nBorders = 1 2 3\n", "test:2:"},
        {"[Button]\nBorders =\n", "test:2: property 'Borders' has no value"},
        {"[Button]\nOpacity = lots\n", "test:2:"},
        {"[Button]\n\n\njust words\n", "test:4: expected 'Property = value'"},
        {"[ComboBox]\nItemsToDisplay = 1e20\n",
         "test:2: property 'ItemsToDisplay' takes numbers from 0 to 1000"},
        {"[ComboBox]\nItemsToDisplay = inf\n",
         "test:2: property 'ItemsToDisplay' takes numbers from 0 to 1000"},
        {"[ComboBox]\nBorders = 1 -1e30\n",
         "test:2: property 'Borders' takes numbers from 0 to 10000, not -1e+30"},
        {"[ComboBox]\nPadding = -inf\n", "test:2: property 'Padding'"},
        {"[Button]\nOpacity = nan\n", "test:2: property 'Opacity' takes numbers from 0 to 1, not nan"},
    };
    for (const auto& c : cases)
    {
        try
        {
            gui::parseTheme(c.text, "test");
            ADD_FAILURE() << "accepted: " << c.text;
        }
        catch (const std::runtime_error& error)
        {
            // Only a substring is checked; a parse that succeeds has already recorded a failure
            // instead of throwing.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(Theme, FileErrorsAreClearAndMissingFilesNamed)
{
    hedtest::TempDir dir;
    const auto broken = dir.path() / "Broken.txt";
    std::ofstream(broken) << "[Button]\nTextColor = #GGGGGG\n";
    // A bad colour read from a file throws just as it does from text, and a missing file's message
    // must contain the file's name.
    EXPECT_THROW(gui::Theme::create(broken.string()), std::runtime_error);
    try
    {
        gui::Theme::create((dir.path() / "Missing.txt").string());
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("Missing.txt"), std::string::npos);
    }
}

TEST(Theme, TheGameThemeLoadsAndStylesEveryWidgetType)
{
    // Every widget type listed must get at least one property from the shipped theme.
    const gui::Theme::Ptr theme = gui::Theme::create(guitest::pico8ThemePath().string());
    for (const char* type : {"Panel", "ScrollablePanel", "Label", "Button", "CheckBox", "ComboBox", "Slider",
                             "SeparatorLine", "Tabs"})
    {
        EXPECT_FALSE(theme->getRenderer(type).getProperties().empty()) << type;
    }
}

TEST(Theme, WidgetsTakeTheDefaultThemeAtCreation)
{
    gui::Theme::Ptr theme = gui::Theme::fromText("[Button]\nTextColor = #FF004D\n", "test");
    // Made before the scoped default theme exists, so it must not pick up that theme's colour.
    const auto before = gui::Button::create();
    {
        guitest::ScopedDefaultTheme scoped(theme);
        const auto after = gui::Button::create();
        // The scoped theme's colour is put into the widget's renderer when the widget is made.
        EXPECT_EQ(after->getRenderer()->getTextColor(), gui::Color(255, 0, 77));
        // A widget's renderer is its own copy.
        after->getRenderer()->setTextColor(gui::Color::Green);
        EXPECT_EQ(theme->getRenderer("Button").getTextColor(), gui::Color(255, 0, 77));
    }
    // After the scope ends, the earlier button still lacks the theme's colour, so a theme does not
    // reach widgets that already exist.
    EXPECT_NE(before->getRenderer()->getTextColor(), gui::Color(255, 0, 77));
}

TEST(Renderer, OpacityIsLimitedToZeroToOne)
{
    gui::Renderer renderer;
    // Opacity starts at 1, and both the setter and the generic setProperty path clamp into 0..1:
    // 1.7 becomes 1 and -0.5 becomes 0.
    EXPECT_FLOAT_EQ(renderer.getOpacity(), 1);
    renderer.setOpacity(1.7f);
    EXPECT_FLOAT_EQ(renderer.getOpacity(), 1);
    renderer.setProperty("Opacity", -0.5);
    EXPECT_FLOAT_EQ(renderer.getOpacity(), 0);
}

} // namespace
