// Layout expressions: a text is either refused with std::invalid_argument or
// gives layouts that resolve, however they refer to their own widget and to
// each other. The input holds up to eight expressions, one a line: the x, y,
// width and height of two sibling widgets "A" and "B"; fewer lines are used
// again in turn.

#include "FuzzSupport.hpp"
#include "gui/Group.hpp"
#include "gui/Layout.hpp"
#include "gui/Panel.hpp"

#include <stdexcept>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text = hedfuzz::asText(data, size);
    std::vector<gui::Layout> layouts;
    try
    {
        for (;;)
        {
            const std::size_t end = text.find('\n');
            layouts.emplace_back(std::string(text.substr(0, end)));
            if (end == std::string_view::npos || layouts.size() == 8)
                break;
            text.remove_prefix(end + 1);
        }
    }
    catch (const std::invalid_argument&)
    {
        return 0;
    }
    const auto slot = [&](std::size_t index) -> const gui::Layout&
    {
        return layouts[index % layouts.size()];
    };

    const auto root = gui::Group::create({400, 300});
    const auto panel = gui::Panel::create();
    panel->getRenderer()->setBorders(2);
    panel->getRenderer()->setPadding(gui::Padding(4, 3));
    root->add(panel);
    const auto a = gui::Group::create();
    const auto b = gui::Group::create();
    panel->add(a, "A");
    panel->add(b, "B");
    a->setPosition(slot(0), slot(1));
    a->setSize(slot(2), slot(3));
    b->setPosition(slot(4), slot(5));
    b->setSize(slot(6), slot(7));

    [[maybe_unused]] const sf::FloatRect first = a->getAbsoluteRect();
    [[maybe_unused]] const sf::FloatRect second = b->getAbsoluteRect();
    [[maybe_unused]] const std::string shown = layouts.front().toString();
    return 0;
}
