#pragma once

#include "gui/Group.hpp"
#include "gui/GrowVerticalLayout.hpp"
#include "gui/Widget.hpp"
#include "services/StringId.hpp"

#include <optional>
#include <string>
#include <vector>

class Sizer;
class TranslationTable;

// One row of a settings list: a label with a control at the right, or a hair
// line between groups of rows.
struct OptionRow
{
    bool isSeparator = false;
    // Already in the current language.
    std::string label;
    gui::Widget::Ptr widget;
    // The control's name in the GUI; none is the empty name.
    std::optional<std::string> widgetName;
    // A second, small control at the row's right end.
    std::optional<gui::Widget::Ptr> extraWidget;
};

// Lays out labelled settings rows, one row height each, stacked from the top:
// the label fills the row from the left and the control sits in the right
// 40 % of it. Lives on the stack of a screen's layout building.
class OptionRowsBuilder
{
public:
    // Neither is owned; both must outlive the builder.
    OptionRowsBuilder(const TranslationTable& strings, const Sizer& sizer);

    // A row labelled with the text of `label`. A disabled control takes no
    // input and is drawn at half opacity; its label stays at full opacity.
    OptionRowsBuilder& addRow(StringId label, const gui::Widget::Ptr& control, bool disabled);
    // The same with a small `extra` control at the row's right end, beside
    // a narrower `control`.
    OptionRowsBuilder& addRow(StringId label, const gui::Widget::Ptr& control, const gui::Widget::Ptr& extra,
                              bool disabled);
    // A hair line across a row.
    OptionRowsBuilder& addSeparator();

    // The rows in the order added, in a column as wide as its parent with a
    // padding of 10 pixels all round.
    gui::GrowVerticalLayout::Ptr build() const;

private:
    gui::Group::Ptr buildRow(const std::string& label, const gui::Widget::Ptr& control,
                             const std::optional<std::string>& widgetName) const;
    gui::Group::Ptr buildRowWithExtra(const std::string& label, const gui::Widget::Ptr& control,
                                      const gui::Widget::Ptr& extra) const;

    const TranslationTable* strings;
    const Sizer* sizer;
    std::vector<OptionRow> rows;
};
