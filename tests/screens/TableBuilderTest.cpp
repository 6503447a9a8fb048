#include "screens/TableBuilder.hpp"

#include "gui/Label.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/Sizer.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

TEST(TableBuilderTest, ColumnsShareTheRowInWholePercentages)
{
    auto row = gui::Group::create({300, 20});
    for (std::size_t column = 0; column < 3; ++column)
        row->add(makeTableCell(gui::Label::create("x"), column, 3));

    // 100 / 3 rounds down to 33 %: cells at 0, 99 and 198 pixels, 99 wide.
    const auto& cells = row->getWidgets();
    ASSERT_EQ(cells.size(), 3u);
    for (std::size_t column = 0; column < 3; ++column)
    {
        EXPECT_FLOAT_EQ(cells[column]->getPosition().x, 99.f * static_cast<float>(column));
        EXPECT_FLOAT_EQ(cells[column]->getSize().x, 99.f);
        EXPECT_FLOAT_EQ(cells[column]->getSize().y, 20.f);
    }
}

TEST(TableBuilderTest, ATableWithoutColumnsIsEmptyOrRefused)
{
    const VideoSettings video;
    const Sizer sizer(&video);
    EXPECT_TRUE(TableBuilder(sizer).build()->getWidgets().empty());
    // Two empty rows have nothing to place; a cell without a column count cannot be placed.
    EXPECT_EQ(TableBuilder(sizer).addRow({}).addRow({}).build()->getWidgets().size(), 2u);
    EXPECT_THROW(TableBuilder(sizer).addRow({}).addRow({gui::Label::create("x")}).build(),
                 std::invalid_argument);
}

} // namespace
