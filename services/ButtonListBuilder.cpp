/*
 * Records a caption, callback and check flag for each button, translating the caption when it is
 * added. build stacks the buttons into a half-width column inside a transparent, borderless scroll
 * panel. Each button sits in its own row group so that a check mark can be laid over it. columnX
 * and columnY then place the column in the panel.
 */
#include "services/ButtonListBuilder.hpp"

#include "framework/ResourceManager.hpp"
#include "gui/Group.hpp"
#include "gui/GrowVerticalLayout.hpp"
#include "gui/Panel.hpp"
#include "gui/Texture.hpp"
#include "services/Sizer.hpp"
#include "services/TranslationTable.hpp"
#include "services/WidgetBuilder.hpp"

#include <utility>

namespace
{

// The column is 50 % wide, so 25 % centres it and 50 % puts its right edge on the parent's.
gui::Layout columnX(int horizontal)
{
    switch (horizontal)
    {
    case 1:
        return "25%";
    case 2:
        return "50%";
    default:
        return "0%";
    }
}

gui::Layout columnY(int vertical)
{
    switch (vertical)
    {
    case 1:
        // Layout expressions evaluated by the GUI: 1 puts the column's middle at half the parent's
        // height, and 2 puts its lower edge on the parent's.
        return "parent.height / 2 - height / 2";
    case 2:
        return "parent.height - height";
    default:
        return "0%";
    }
}

} // namespace

ButtonListBuilder::ButtonListBuilder(const TranslationTable& strings, const Sizer& sizer,
                                     const yiv::ResourceManager& resources)
    : strings(&strings), sizer(&sizer), resources(&resources)
{
}

ButtonListBuilder& ButtonListBuilder::addButton(StringId id, std::function<void()> onClick, bool checked,
                                                std::string widgetName)
{
    buttons.push_back({strings->get(id), std::move(onClick), checked, std::move(widgetName)});
    return *this;
}

gui::ScrollablePanel::Ptr ButtonListBuilder::build(int horizontal, int vertical) const
{
    auto list = gui::GrowVerticalLayout::create({"50%", "100%"});
    // Buttons are one text size apart, and each row is 1.5 row heights tall, for example 45 pixels
    // for a row height of 30.
    list->getRenderer()->setSpaceBetweenWidgets(static_cast<float>(sizer->getTextSize()));
    for (const ButtonSpec& spec : buttons)
    {
        auto row = gui::Group::create({"100%", 1.5f * static_cast<float>(sizer->getRowHeight())});
        row->add(WidgetBuilder::createButton(spec.text, spec.onClick, *sizer), spec.widgetName);
        if (spec.checked)
        {
            // A square 60 % of the row high over the button's right part.
            auto mark = gui::Panel::create({"height", "60%"});
            mark->setPosition("80%", "20%");
            mark->getRenderer()->setTextureBackground(resources->get<gui::Texture>("checkmark.png"));
            row->add(mark);
        }
        list->add(row);
    }
    list->setPosition(columnX(horizontal), columnY(vertical));

    auto panel = gui::ScrollablePanel::create({"100%", "100%"});
    panel->getRenderer()->setBorders(0);
    panel->getRenderer()->setBackgroundColor(gui::Color(0, 0, 0, 0));
    panel->add(list);
    return panel;
}
