// Theme files: a text is either refused with std::runtime_error or gives a
// theme that every kind of widget can be laid out and drawn with, including a
// combo box with its list open. Needs a display for its window.

#include "FuzzSupport.hpp"
#include "ResidentDriver.hpp"
#include "gui/Button.hpp"
#include "gui/CheckBox.hpp"
#include "gui/ComboBox.hpp"
#include "gui/GrowVerticalLayout.hpp"
#include "gui/Gui.hpp"
#include "gui/HorizontalLayout.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "gui/ScrollablePanel.hpp"
#include "gui/SeparatorLine.hpp"
#include "gui/Slider.hpp"
#include "gui/Tabs.hpp"
#include "gui/Theme.hpp"
#include "gui/VerticalLayout.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace
{

sf::RenderWindow& openWindow()
{
    static sf::RenderWindow window(sf::VideoMode(200, 150), "theme fuzz", sf::Style::None);
    hedfuzz::keepGraphicsDriverResident();
    return window;
}

// One window for the whole run; opening one per input would be most of the work.
gui::Gui& windowGui()
{
    static gui::Gui gui(openWindow());
    return gui;
}

// A GUI position as a whole pixel of the event that reaches it.
int pixel(float position)
{
    return std::isfinite(position) ? static_cast<int>(std::clamp(position, -1e6f, 1e6f)) : 0;
}

void addEveryKindOfWidget(gui::Gui& gui)
{
    auto panel = gui::Panel::create();
    gui.add(panel);
    auto column = gui::GrowVerticalLayout::create();
    panel->add(column);

    column->add(gui::Label::create("Label"));
    column->add(gui::Button::create("Button"));
    column->add(gui::CheckBox::create("Check"));
    auto comboBox = gui::ComboBox::create();
    for (int i = 0; i < 30; ++i)
        comboBox->addItem("Item " + std::to_string(i));
    comboBox->setSelectedItemByIndex(12);
    column->add(comboBox, "ComboBox");
    auto slider = gui::Slider::create(0, 10);
    slider->setValue(4);
    column->add(slider);
    column->add(gui::SeparatorLine::create());
    auto tabs = gui::Tabs::create();
    tabs->add("One");
    tabs->add("Two");
    column->add(tabs);
    auto scrolled = gui::ScrollablePanel::create({"100%", 40}, {400, 400});
    scrolled->add(gui::Button::create("Inside"));
    column->add(scrolled);
    auto row = gui::HorizontalLayout::create({"100%", 20});
    row->add(gui::Button::create("Left"));
    row->add(gui::Button::create("Right"));
    column->add(row);
    auto stack = gui::VerticalLayout::create({"100%", 40});
    stack->add(gui::Label::create("Top"));
    stack->add(gui::CheckBox::create("Bottom"));
    column->add(stack);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    gui::Theme::Ptr theme;
    try
    {
        theme = gui::Theme::fromText(hedfuzz::asText(data, size), "fuzz");
    }
    catch (const std::runtime_error&)
    {
        return 0;
    }
    gui::Gui& gui = windowGui();
    if (!gui.getFont())
        gui.setFont(gui::Font(HED_ASSET_DIR "/fonts/pico-8.ttf"));
    gui::Theme::setDefault(theme);
    addEveryKindOfWidget(gui);
    gui.draw();

    // The open list, worked with the mouse as a player would.
    const auto comboBox = gui.get<gui::ComboBox>("ComboBox");
    comboBox->mousePressed({});
    const sf::FloatRect list = comboBox->getListRect();
    const sf::Vector2i middle(pixel(list.left + list.width / 2), pixel(list.top + list.height / 2));
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {middle.x, middle.y};
    gui.handleEvent(event);
    event.type = sf::Event::MouseWheelScrolled;
    event.mouseWheelScroll = {sf::Mouse::VerticalWheel, -3, middle.x, middle.y};
    gui.handleEvent(event);
    gui.draw();

    // Also closes the list.
    gui.removeAllWidgets();
    gui::Theme::setDefault(nullptr);
    return 0;
}
