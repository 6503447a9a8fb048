#pragma once

#include "gui/Basics.hpp"
#include "gui/Group.hpp"
#include "gui/GrowVerticalLayout.hpp"
#include "gui/Widget.hpp"

#include <cstddef>
#include <vector>

class Sizer;

// Lays widgets out as a table as wide as its parent: one menu row per table
// row, every row split into as many equal columns as the first row has cells,
// and every second row on a faint grey ground so the eye can follow it.
class TableBuilder
{
public:
    using Row = std::vector<gui::Widget::Ptr>;

    // The sizer is not owned and must outlive the builder.
    explicit TableBuilder(const Sizer& sizer) : sizer(&sizer) {}

    // The cells of the next row, left to right.
    TableBuilder& addRow(const Row& row);

    // The table, growing with its rows; empty when no row was added. Throws
    // std::invalid_argument when the first row has no cell but a later one has.
    gui::GrowVerticalLayout::Ptr build() const;

private:
    const Sizer* sizer;
    std::vector<Row> rows;
};

// The cell of column `column` out of `columnCount` equal ones (each the whole
// percentage 100 / `columnCount`, rounded down) holding `widget`. Throws
// std::invalid_argument when `columnCount` is 0.
gui::Group::Ptr makeTableCell(const gui::Widget::Ptr& widget, std::size_t column, std::size_t columnCount);

// Puts a borderless panel of `colour` under everything the row holds yet to
// receive; call it before the cells are added.
void addRowBackground(const gui::Group::Ptr& row, gui::Color colour);
