/*
 * Builds a striped table column. addRow only stores rows, and build turns each stored row into a
 * row group: first its ground panel, then one equal-width cell per widget. The column count comes
 * from the first row.
 */
#include "screens/TableBuilder.hpp"

#include "gui/Panel.hpp"
#include "services/Sizer.hpp"
#include "services/WidgetBuilder.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace
{

const gui::Color evenRowGround(0, 0, 0, 0);
const gui::Color oddRowGround(128, 128, 128, 64);

} // namespace

TableBuilder& TableBuilder::addRow(const Row& row)
{
    rows.push_back(row);
    return *this;
}

gui::GrowVerticalLayout::Ptr TableBuilder::build() const
{
    auto table = gui::GrowVerticalLayout::create("100%");
    // With no rows there is no first row to size columns from, so the empty column is returned at
    // once.
    if (rows.empty())
        return table;

    const std::size_t columnCount = rows.front().size();
    const unsigned rowHeight = sizer->getRowHeight();
    for (std::size_t k = 0; k < rows.size(); ++k)
    {
        auto row = WidgetBuilder::createRowGroup(*sizer);
        addRowBackground(row, k % 2 == 1 ? oddRowGround : evenRowGround);
        // Each row is placed k row heights down: with a row height of 30, the third row (k = 2)
        // sits at y = 60.
        row->setPosition("0%", static_cast<float>(k * rowHeight));
        for (std::size_t i = 0; i < rows[k].size(); ++i)
            row->add(makeTableCell(rows[k][i], i, columnCount));
        table->add(row);
    }
    return table;
}

gui::Group::Ptr makeTableCell(const gui::Widget::Ptr& widget, std::size_t column, std::size_t columnCount)
{
    if (columnCount == 0)
        throw std::invalid_argument("a table cell needs at least one column");
    // Integer division: with three columns each is 33 % wide, at 0 %, 33 % and 66 %, and the last
    // 1 % stays empty.
    const std::size_t percent = 100 / columnCount;
    auto cell = gui::Group::create({fmt::format("{}%", percent), "100%"});
    cell->setPosition(fmt::format("{}%", column * percent), "0%");
    cell->add(widget);
    return cell;
}

void addRowBackground(const gui::Group::Ptr& row, gui::Color colour)
{
    auto ground = gui::Panel::create({"100%", "100%"});
    ground->getRenderer()->setBorders(0);
    ground->getRenderer()->setBackgroundColor(colour);
    row->add(ground);
}
