/*
 * Builds an options layout with OptionRowsBuilder in an 800x600 window and checks where each row
 * and control lands and how it looks. The layout holds a plain row, a disabled row, a separator
 * and a row with two controls. The checks cover absolute rectangles, label text and alignment,
 * enabled flags and opacity.
 */
#include "screens/OptionRowsBuilder.hpp"

#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/SeparatorLine.hpp"
#include "support/ScreenTestFixture.hpp"

#include <gtest/gtest.h>

namespace
{

using OptionRowsBuilderTest = hedtest::ScreenTestFixture;

// Half a pixel of tolerance absorbs rounding in float layout positions.
void expectRect(const sf::FloatRect& actual, const sf::FloatRect& expected)
{
    EXPECT_NEAR(actual.left, expected.left, 0.5f);
    EXPECT_NEAR(actual.top, expected.top, 0.5f);
    EXPECT_NEAR(actual.width, expected.width, 0.5f);
    EXPECT_NEAR(actual.height, expected.height, 0.5f);
}

// The controls sit in boxes of the row (each control the builders make fills its box).
TEST_F(OptionRowsBuilderTest, RowsStackALabelAndAControlAtTheRight)
{
    open({800, 600});
    const auto plain = gui::Button::create("plain");
    const auto dimmed = gui::Button::create("dimmed");
    const auto narrow = gui::Button::create("narrow");
    const auto extra = gui::Button::create("extra");
    OptionRowsBuilder builder(container().strings, container().sizer);
    // The last argument disables the row's control: false keeps plain enabled, true disables
    // dimmed.
    builder.addRow(StringId::MusicVolume, plain, false)
        .addRow(StringId::Resolution, dimmed, true)
        .addSeparator()
        .addRow(StringId::Fullscreen, narrow, extra, false);
    const auto layout = builder.build();
    gui().replaceAllWidgets(layout);

    const float rowHeight = static_cast<float>(container().sizer.getRowHeight());
    const auto& rows = layout->getWidgets();
    // The separator counts as a row of its own, giving four.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        SCOPED_TRACE(index);
        // Inside a padding of 10 all round, one row height each, top down.
        expectRect(rows[index]->getAbsoluteRect(), {10, 10 + rowHeight * index, 780, rowHeight});
    }

    const auto& first = dynamic_cast<const gui::Container&>(*rows[0]).getWidgets();
    const auto& label = dynamic_cast<const gui::Label&>(*first.at(0));
    EXPECT_EQ(label.getText(), "music volume");
    EXPECT_EQ(label.getHorizontalAlignment(), gui::HorizontalAlignment::Left);
    expectRect(label.getAbsoluteRect(), rows[0]->getAbsoluteRect());
    // The control's box starts 60% across the 780-pixel content width and takes the remaining 40%,
    // so it is at 10 + 468 = 478 with a width of 312.
    expectRect(plain->getParent()->getAbsoluteRect(), {10 + 780 * 0.6f, 10, 780 * 0.4f, rowHeight});
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_EQ(plain->getRenderer()->getOpacity(), 1.f);

    // Only the control is dimmed.
    EXPECT_FALSE(dimmed->isEnabled());
    EXPECT_EQ(dimmed->getRenderer()->getOpacity(), 0.5f);
    const auto& second = dynamic_cast<const gui::Container&>(*rows[1]).getWidgets();
    // The label of the disabled row keeps full opacity.
    EXPECT_EQ(second.at(0)->getRenderer()->getOpacity(), 1.f);

    const auto& line = dynamic_cast<const gui::Container&>(*rows[2]).getWidgets();
    ASSERT_EQ(line.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<gui::SeparatorLine>(line[0]));

    const float top = 10 + rowHeight * 3;
    expectRect(narrow->getParent()->getAbsoluteRect(), {10 + 780 * 0.6f, top, 780 * 0.25f, rowHeight});
    // The second control sits 87% across with 11% of the width, inset vertically; for a 40-pixel
    // row it starts 2 pixels down and is 36 tall.
    expectRect(extra->getParent()->getAbsoluteRect(),
               {10 + 780 * 0.87f, top + rowHeight * 0.05f, 780 * 0.11f, rowHeight * 0.9f});
}

} // namespace
