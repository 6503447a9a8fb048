/*
 * Tests `ButtonListBuilder` with the strings, sizer, resources and GUI from `MenuBuilderFixture`.
 * It checks the column geometry, check marks on checked rows, placement values, scrolling of long
 * columns, and when texts and the check-mark texture are resolved. The helpers walk the nesting
 * the builder produces: panel, then column, then one container per row, then the button first and
 * any mark second.
 */
#include "services/ButtonListBuilder.hpp"

#include "MenuBuilderFixture.hpp"
#include "framework/Exception.hpp"
#include "gui/Button.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using ButtonListBuilderTest = hedtest::MenuBuilderFixture;

// The panel's first widget is the column. `at` throws if the panel is empty.
gui::Container::Ptr columnOf(const gui::ScrollablePanel::Ptr& panel)
{
    return std::dynamic_pointer_cast<gui::Container>(panel->getWidgets().at(0));
}

// The button is the first widget of its row container.
gui::Button::Ptr buttonOf(const gui::Widget::Ptr& row)
{
    return std::dynamic_pointer_cast<gui::Button>(
        std::dynamic_pointer_cast<gui::Container>(row)->getWidgets().at(0));
}

TEST_F(ButtonListBuilderTest, CentredColumnOfTallRowsWithCheckMarksOnCheckedRowsOnly)
{
    std::vector<std::string> clicked;
    ButtonListBuilder builder(strings, sizer, resources);
    builder.addButton(StringId::Play, [&] { clicked.push_back("play"); })
        .addButton(
            StringId::Options, [&] { clicked.push_back("options"); }, true)
        .addButton(StringId::HowToPlay, [&] { clicked.push_back("how to play"); })
        .addButton(StringId::CardGallery, [&] { clicked.push_back("card gallery"); })
        .addButton(
            StringId::Exit, [&] { clicked.push_back("exit"); }, false, "MainMenu_Button_Exit");
    const auto panel = builder.build(1, 1);
    gui.add(panel);

    EXPECT_EQ(panel->getRenderer()->getBorders(), gui::Outline(0));
    EXPECT_EQ(panel->getRenderer()->getBackgroundColor(), sf::Color(0, 0, 0, 0));
    const auto column = columnOf(panel);
    // Five rows of 46.5 with the text size (12) between them, centred both ways.
    const float height = 5 * 46.5f + 4 * 12;
    // Height is 5 × 46.5 + 4 × 12 = 280.5, so top = (600 − 280.5) / 2 = 159.75. Left 100 with
    // width 200 puts the column in the middle of a 400-wide area.
    EXPECT_EQ(column->getAbsoluteRect(), sf::FloatRect(100, (600 - height) / 2, 200, height));

    const std::vector<std::string> captions = {"play", "options", "how to play", "card gallery", "exit"};
    const auto& rows = column->getWidgets();
    ASSERT_EQ(rows.size(), captions.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(captions[i]);
        const auto row = std::dynamic_pointer_cast<gui::Container>(rows[i]);
        EXPECT_EQ(row->getSize(), sf::Vector2f(200, 46.5f));
        // Each row starts one row height plus one gap below the last. For example, row 4 sits at 4
        // × 58.5 = 234.
        EXPECT_FLOAT_EQ(row->getPosition().y, static_cast<float>(i) * (46.5f + 12));
        const auto button = buttonOf(row);
        EXPECT_EQ(button->getText(), captions[i]);
        EXPECT_EQ(button->getSize(), row->getSize());
        EXPECT_EQ(button->getTextSize(), 12u);
        // Only the row added with `checked` true, index 1, holds a second widget, the mark.
        EXPECT_EQ(row->getWidgets().size(), i == 1 ? 2u : 1u);
    }

    // The mark: a square 60 % of the row high, over the button's right part.
    const auto mark = std::dynamic_pointer_cast<gui::Container>(rows[1])->getWidgets().at(1);
    EXPECT_FLOAT_EQ(mark->getSize().x, 0.6f * 46.5f);
    EXPECT_FLOAT_EQ(mark->getSize().y, 0.6f * 46.5f);
    // The vertical offset 0.2 × 46.5 = 9.3 leaves equal 20 % margins around the 60 %-high mark.
    EXPECT_EQ(mark->getPosition(), sf::Vector2f(160, 0.2f * 46.5f));
    EXPECT_EQ(mark->getRenderer()->getTextureBackground(), resources.get<gui::Texture>("checkmark.png"));

    // The name passed to `addButton` registers the button in the GUI under that name.
    EXPECT_EQ(gui.get<gui::Button>("MainMenu_Button_Exit"), buttonOf(rows[4]));
    clickOn(*buttonOf(rows[4]));
    clickOn(*mark); // the mark lets the click through to its button
    EXPECT_EQ(clicked, (std::vector<std::string>{"exit", "options"}));
}

TEST_F(ButtonListBuilderTest, PlacementPutsTheColumnOnEitherSideOrEnd)
{
    struct Case
    {
        int horizontal;
        int vertical;
        sf::Vector2f position;
    };
    const float height = 2 * 46.5f + 12;
    // Placement 1 centres, 2 pushes to the far end (y = 600 − 105 = 495), and 0 keeps the start.
    // Out-of-range values 3 and −1 also end at the start.
    for (const Case& c : {Case{1, 1, {100, (600 - height) / 2}}, Case{2, 2, {200, 600 - height}},
                          Case{0, 0, {0, 0}}, Case{3, -1, {0, 0}}})
    {
        ButtonListBuilder builder(strings, sizer, resources);
        builder.addButton(StringId::Retry, [] {}).addButton(StringId::BackToScenarios, [] {});
        const auto panel = builder.build(c.horizontal, c.vertical);
        // Replacing all widgets keeps a single panel in the GUI for each case.
        gui.replaceAllWidgets(panel);
        EXPECT_EQ(columnOf(panel)->getAbsolutePosition(), c.position) << c.horizontal << ", " << c.vertical;
    }
}

TEST_F(ButtonListBuilderTest, ColumnTallerThanItsAreaScrollsToEveryButton)
{
    ButtonListBuilder builder(strings, sizer, resources);
    // Fifteen rows need 15 × 46.5 + 14 × 12 = 865.5, more than the 600 available, so the panel has
    // to scroll.
    for (int i = 0; i < 15; ++i)
        builder.addButton(StringId::EasyScenario, [] {});
    const auto panel = builder.build(1, 1);
    gui.add(panel);
    const auto& rows = columnOf(panel)->getWidgets();

    EXPECT_GE(rows.front()->getAbsolutePosition().y, 0);
    // An offset far past the end is expected to stop at the last row, leaving its bottom inside
    // the 600-high area.
    panel->setScrollOffset({0, 1e6f});
    EXPECT_LE(rows.back()->getAbsoluteRect().top + rows.back()->getAbsoluteRect().height, 600);
}

TEST_F(ButtonListBuilderTest, TextsAreTakenWhenAddedAndAMissingCheckMarkThrowsOnBuild)
{
    TranslationTable czech(Language::Czech);
    ButtonListBuilder builder(czech, sizer, resources);
    builder.addButton(StringId::Exit, [] {});
    // The language changes after the button was added. The caption stays in Czech, which shows the
    // text is looked up in `addButton`, not in `build`.
    czech.language = Language::English;
    EXPECT_NE(buttonOf(columnOf(builder.build(1, 1))->getWidgets().at(0))->getText(), "exit");

    // With an empty resource manager there is no check-mark texture. Unchecked rows still build,
    // and the missing texture only throws once a checked row is built.
    const yiv::ResourceManager empty;
    ButtonListBuilder unchecked(strings, sizer, empty);
    unchecked.addButton(StringId::Play, [] {});
    EXPECT_NO_THROW(unchecked.build(1, 1));
    unchecked.addButton(
        StringId::EasyScenario, [] {}, true);
    EXPECT_THROW(unchecked.build(1, 1), yiv::Exception);
}

} // namespace
