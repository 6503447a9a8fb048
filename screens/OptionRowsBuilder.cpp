/*
 * Collects settings rows in order and turns them into one vertical column. addRow and addSeparator
 * only record an OptionRow, dimming the control at once. build walks the recorded rows and makes a
 * separator line, a two-box row or a one-box row for each. Every row starts as a row group holding
 * the left-aligned label, and the control boxes are placed over its right part by percentage.
 */
#include "screens/OptionRowsBuilder.hpp"

#include "services/Sizer.hpp"
#include "services/TranslationTable.hpp"
#include "services/WidgetBuilder.hpp"

#include <utility>

namespace
{

constexpr float disabledOpacity = 0.5f;

void setDisabled(gui::Widget& control, bool disabled)
{
    // Input and opacity are set together, so a disabled control both ignores input and looks
    // dimmed; passing false gives back input and full opacity.
    control.setEnabled(!disabled);
    // Only the control is dimmed: the label beside it keeps full opacity.
    control.getRenderer()->setOpacity(disabled ? disabledOpacity : 1.f);
}

gui::Group::Ptr labelledRow(const std::string& label, const Sizer& sizer)
{
    auto row = WidgetBuilder::createRowGroup(sizer);
    row->add(WidgetBuilder::createLabel(label, 1.f, sizer, gui::HorizontalAlignment::Left));
    return row;
}

// A box in the row for a control, at a share of the row's size.
gui::Group::Ptr addBox(gui::Group& row, const gui::Layout2d& size, const gui::Layout2d& position)
{
    auto box = gui::Group::create(size);
    box->setPosition(position);
    row.add(box);
    return box;
}

} // namespace

OptionRowsBuilder::OptionRowsBuilder(const TranslationTable& strings, const Sizer& sizer)
    : strings(&strings), sizer(&sizer)
{
}

OptionRowsBuilder& OptionRowsBuilder::addRow(StringId label, const gui::Widget::Ptr& control, bool disabled)
{
    // The control is dimmed here, when it is recorded; build only places it.
    setDisabled(*control, disabled);
    OptionRow row;
    row.label = strings->get(label);
    row.widget = control;
    rows.push_back(std::move(row));
    return *this;
}

OptionRowsBuilder& OptionRowsBuilder::addRow(StringId label, const gui::Widget::Ptr& control,
                                             const gui::Widget::Ptr& extra, bool disabled)
{
    setDisabled(*control, disabled);
    OptionRow row;
    row.label = strings->get(label);
    row.widget = control;
    row.extraWidget = extra;
    rows.push_back(std::move(row));
    return *this;
}

OptionRowsBuilder& OptionRowsBuilder::addSeparator()
{
    OptionRow row;
    row.isSeparator = true;
    rows.push_back(std::move(row));
    return *this;
}

gui::GrowVerticalLayout::Ptr OptionRowsBuilder::build() const
{
    auto layout = gui::GrowVerticalLayout::create("100%");
    layout->getRenderer()->setPadding(10);
    for (const OptionRow& row : rows)
    {
        if (row.isSeparator)
        {
            auto line = WidgetBuilder::createRowGroup(*sizer);
            line->add(WidgetBuilder::createSeparator());
            layout->add(line);
        }
        else if (row.extraWidget)
        {
            // A present extra widget picks the narrower two-box form; widgetName is not passed on
            // this path.
            layout->add(buildRowWithExtra(row.label, row.widget, *row.extraWidget));
        }
        else
        {
            layout->add(buildRow(row.label, row.widget, row.widgetName));
        }
    }
    return layout;
}

gui::Group::Ptr OptionRowsBuilder::buildRow(const std::string& label, const gui::Widget::Ptr& control,
                                            const std::optional<std::string>& widgetName) const
{
    auto row = labelledRow(label, *sizer);
    // The box starts at 60 % and is 40 % wide, so it ends exactly at the row's right edge; a row
    // without a name adds the control under the empty name.
    addBox(*row, {"40%", "100%"}, {"60%", "0%"})->add(control, widgetName.value_or(""));
    return row;
}

gui::Group::Ptr OptionRowsBuilder::buildRowWithExtra(const std::string& label,
                                                     const gui::Widget::Ptr& control,
                                                     const gui::Widget::Ptr& extra) const
{
    auto row = labelledRow(label, *sizer);
    addBox(*row, {"25%", "100%"}, {"60%", "0%"})->add(control);
    // The control box spans 60 %–85 % and the extra box 87 %–98 %, leaving a 2 % gap; the extra
    // box is 90 % high and 5 % down, so it is vertically centred (5 + 90 + 5 = 100).
    addBox(*row, {"11%", "90%"}, {"87%", "5%"})->add(extra);
    return row;
}
