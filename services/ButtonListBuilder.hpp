#pragma once

#include "gui/ScrollablePanel.hpp"
#include "services/StringId.hpp"

#include <functional>
#include <string>
#include <vector>

namespace yiv
{
class ResourceManager;
}

class Sizer;
class TranslationTable;

// One button of a list.
struct ButtonSpec
{
    // Already in the current language.
    std::string text;
    std::function<void()> onClick;
    // Draws "checkmark.png" over the button's right end.
    bool checked = false;
    // The name the button is known by in the GUI; empty for most.
    std::string widgetName;
};

// The most common menu content: a column of text buttons, half as wide as the
// content area, one and a half rows high each, with check marks on the
// buttons that ask for one. It scrolls when it is taller than its area.
class ButtonListBuilder
{
public:
    // None of them is owned; all must outlive the builder.
    ButtonListBuilder(const TranslationTable& strings, const Sizer& sizer,
                      const yiv::ResourceManager& resources);

    // The caption is the text of `id` in the current language, taken now.
    ButtonListBuilder& addButton(StringId id, std::function<void()> onClick, bool checked = false,
                                 std::string widgetName = "");

    // Placement of the column in the content area: horizontally 1 centred, 2
    // from the middle to the right edge, anything else at the left edge;
    // vertically 1 centred, 2 at the bottom, anything else at the top. Throws
    // yiv::Exception when a checked button's "checkmark.png" is not loaded.
    gui::ScrollablePanel::Ptr build(int horizontal, int vertical) const;

private:
    const TranslationTable* strings;
    const Sizer* sizer;
    const yiv::ResourceManager* resources;
    std::vector<ButtonSpec> buttons;
};
