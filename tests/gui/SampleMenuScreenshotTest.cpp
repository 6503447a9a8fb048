/*
 * Builds a whole options screen in the Pico8 theme on a 600 by 900 window from small builders that
 * follow the menus: captioned option rows, a slider with its readout, combo boxes, tabs, a canvas,
 * a scrolling button list and a back button in the corner. It then opens the resolution list,
 * moves the pointer over a list item and then over one button, draws a single frame, saves it as
 * gui-sample-menu.png in the test output folder and checks three of its pixels.
 */
#include "GuiTestSupport.hpp"
#include "gui/Button.hpp"
#include "gui/CanvasSFML.hpp"
#include "gui/CheckBox.hpp"
#include "gui/ComboBox.hpp"
#include "gui/Group.hpp"
#include "gui/GrowVerticalLayout.hpp"
#include "gui/HorizontalLayout.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "gui/ScrollablePanel.hpp"
#include "gui/SeparatorLine.hpp"
#include "gui/Slider.hpp"
#include "gui/Tabs.hpp"
#include "gui/VerticalLayout.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{

constexpr float rowHeight = 31;
constexpr unsigned int textSize = 12;

// Fills its parent and centres vertically, so the alignment argument only sets the horizontal
// placement.
gui::Label::Ptr label(const gui::String& text, unsigned int size, gui::HorizontalAlignment alignment)
{
    auto label = gui::Label::create(text);
    label->setTextSize(size);
    label->setHorizontalAlignment(alignment);
    label->setVerticalAlignment(gui::VerticalAlignment::Center);
    label->setSize("100%", "100%");
    return label;
}

gui::Group::Ptr optionRow(const gui::String& caption, const gui::Widget::Ptr& control)
{
    // The caption label spans the whole row; the control goes in a box over the right 40%,
    // starting at 60%.
    auto row = gui::Group::create({"100%", rowHeight});
    row->add(label(caption, textSize, gui::HorizontalAlignment::Left));
    auto box = gui::Group::create({"40%", "100%"});
    box->setPosition("60%", "0%");
    box->add(control);
    row->add(box);
    return row;
}

gui::Widget::Ptr volumeSlider(float value)
{
    auto root = gui::Group::create();
    auto readout = label("37", textSize, gui::HorizontalAlignment::Center);
    // A fixed 30-pixel readout at the right edge; the slider below takes parent.width - 4% - 30,
    // with the trailing minus ignored.
    readout->setSize(30, "100%");
    readout->setPosition(gui::Layout("parent.width") - gui::Layout(30), "0%");
    root->add(readout, "Readout");
    auto slider = gui::Slider::create(0, 100);
    slider->setPosition("2%", "25%");
    slider->setSize(gui::Layout("parent.width - 4% - ") - gui::Layout(30), "50%");
    slider->setValue(value);
    root->add(slider);
    return root;
}

gui::ComboBox::Ptr comboBox(const std::vector<gui::String>& items, std::size_t selected)
{
    auto combo = gui::ComboBox::create();
    // 80% high and 10% down, so the box is centred in its row.
    combo->setSize("100%", "80%");
    combo->setPosition("0%", "10%");
    combo->setTextSize(textSize);
    for (const auto& item : items)
        combo->addItem(item);
    combo->setSelectedItemByIndex(selected);
    return combo;
}

gui::Texture checkmark()
{
    // A small red tick, as the scenario list shows for a cleared scenario.
    const char* rows[] = {"......##", ".....##.", "#...##..", "##.##...", ".###....", "..#....."};
    // Four bytes per pixel in row order; only the fourth byte follows the pattern (255 for '#', 0
    // otherwise), so the first three are the same for every pixel.
    std::vector<std::uint8_t> pixels;
    for (const char* row : rows)
        for (int x = 0; x < 8; ++x)
            for (const std::uint8_t channel : {255, 0, 77, row[x] == '#' ? 255 : 0})
                pixels.push_back(channel);
    gui::Texture texture;
    texture.loadFromPixelData({8, 6}, pixels.data(), {}, {}, false);
    return texture;
}

gui::ScrollablePanel::Ptr buttonList(gui::Button::Ptr& hoverTarget)
{
    // Half the width, starting at 25% and centred vertically by its own height.
    auto list = gui::GrowVerticalLayout::create({"50%", "100%"});
    list->getRenderer()->setSpaceBetweenWidgets(textSize);
    list->setPosition("25%", "parent.height / 2 - height / 2");
    // More than fit, so the panel shows its scrollbar.
    const char* captions[] = {"play", "options", "how to play", "card gallery",
                              "exit", "credits", "dusk",        "dawn"};
    // Eight rows of 1.5 * 31 = 46.5 with 12 between them come to 8 * 46.5 + 7 * 12 = 456 before
    // any padding.
    for (int i = 0; i < 8; ++i)
    {
        auto row = gui::Group::create({"100%", 1.5f * rowHeight});
        auto button = gui::Button::create(captions[i]);
        button->setTextSize(textSize);
        button->setSize("100%", "100%");
        row->add(button);
        // The second button is handed back through hoverTarget so the test can point at it.
        if (i == 1)
            hoverTarget = button;
        if (i == 0)
        {
            // Width "height" makes the mark as wide as its 60% height, placed 80% across the first
            // row.
            auto mark = gui::Panel::create({"height", "60%"});
            mark->setPosition("80%", "20%");
            mark->getRenderer()->setTextureBackground(checkmark());
            mark->getRenderer()->setBackgroundColor(gui::Color::Transparent);
            row->add(mark);
        }
        if (i == 4)
            button->setEnabled(false);
        list->add(row);
    }
    // Borderless and transparent, so only the list and its scrollbar show.
    auto panel = gui::ScrollablePanel::create();
    panel->getRenderer()->setBorders(0);
    panel->getRenderer()->setBackgroundColor(gui::Color::Transparent);
    panel->add(list);
    return panel;
}

TEST(SampleMenu, RendersEveryWidgetInTheGameTheme)
{
    guitest::ScopedDefaultTheme theme(gui::Theme::create(guitest::pico8ThemePath().string()));
    sf::RenderWindow window(sf::VideoMode(600, 900), "sample menu", sf::Style::None);
    gui::Gui gui(window);
    gui.setFont(guitest::testFont());

    auto root = gui::Panel::create();

    auto title = gui::Group::create({"100%", 3 * rowHeight});
    title->add(label("options", 2 * textSize, gui::HorizontalAlignment::Center));
    root->add(title);

    // Starts below the 93-pixel title, and its height takes 93 + 62 + 15 = 170 off the parent's.
    auto content = gui::Group::create({"90%", "100% - 93 - 62 - 15"});
    content->setPosition("parent.width / 2 - width / 2", 3 * rowHeight);
    auto halves = gui::VerticalLayout::create();
    content->add(halves, "DefaultLayoutContentPanel");
    root->add(content);

    auto rows = gui::GrowVerticalLayout::create();
    rows->getRenderer()->setPadding(10);
    rows->add(optionRow("music volume", volumeSlider(37)));
    auto fullscreen = gui::CheckBox::create();
    // Centred in its option box the same way the check box is centred in MenuPatternsTest.
    fullscreen->setPosition((gui::Layout("100%") - fullscreen->getSizeLayout().x) / 2,
                            (gui::Layout("100%") - fullscreen->getSizeLayout().y) / 2);
    fullscreen->setChecked(true);
    rows->add(optionRow("fullscreen", fullscreen));
    auto separator = gui::Group::create({"100%", rowHeight});
    auto line = gui::SeparatorLine::create();
    line->setPosition("0%", "49%");
    separator->add(line);
    rows->add(separator);
    auto language = comboBox({"english", "cesky", "polski"}, 2);
    language->setEnabled(false);
    language->getRenderer()->setOpacity(0.5f);
    rows->add(optionRow("menu language", language));
    auto resolution = comboBox({"800x600", "1280x720", "1600x900", "1920x1080"}, 1);
    rows->add(optionRow("resolution", resolution));
    auto tabs = gui::Tabs::create();
    tabs->setTextSize(textSize);
    tabs->setSize("100%", rowHeight);
    for (const char* text : {"audio", "video", "input"})
        tabs->add(text, false);
    // Picks the second tab, "video".
    tabs->select(1);
    rows->add(tabs, "Options_Tabs");

    auto canvasRow = gui::HorizontalLayout::create({"100%", 3 * rowHeight});
    auto canvas = gui::CanvasSFML::create();
    // A long text wraps inside its label, as the how-to-play pages show.
    canvasRow->add(label("a card drawn on a canvas, with its text wrapped to the width of the label",
                         textSize, gui::HorizontalAlignment::Center));
    canvasRow->add(canvas);
    rows->add(canvasRow);
    halves->add(rows);

    gui::Button::Ptr hovered;
    halves->add(buttonList(hovered));

    auto corner = gui::Group::create({124, 37.2f});
    // 15 in from the left and 15 above the bottom.
    corner->setPosition(15, "parent.height - height - 15");
    auto back = gui::Button::create("back");
    back->setTextSize(textSize);
    back->setSize("100%", "100%");
    corner->add(back);
    root->add(corner);

    gui.add(root);

    // Something drawn on the canvas, as the gallery draws a card.
    canvas->clear(gui::Color(29, 43, 83));
    sf::RectangleShape card({40, 60});
    card.setPosition(20, 16);
    card.setFillColor(gui::Color(255, 241, 232));
    canvas->draw(card);
    canvas->display();

    // The absolute centre, cut to whole pixels.
    const auto centreOf = [](const gui::Widget& widget)
    {
        const sf::FloatRect rect = widget.getAbsoluteRect();
        return sf::Vector2i(static_cast<int>(rect.left + rect.width / 2),
                            static_cast<int>(rect.top + rect.height / 2));
    };
    const sf::Vector2i comboAt = centreOf(*resolution);
    // A press and release at the combo's centre opens its list, which is checked before the list
    // rect is read.
    gui.handleEvent(guitest::mouseButton(sf::Event::MouseButtonPressed, comboAt.x, comboAt.y));
    gui.handleEvent(guitest::mouseButton(sf::Event::MouseButtonReleased, comboAt.x, comboAt.y));
    ASSERT_TRUE(resolution->isListOpen());
    const sf::FloatRect list = resolution->getListRect();
    sf::Event listMove{};
    listMove.type = sf::Event::MouseMoved;
    listMove.mouseMove.x = comboAt.x;
    // 10 pixels above the list's bottom, over its last item.
    listMove.mouseMove.y = static_cast<int>(list.top + list.height - 10);
    gui.handleEvent(listMove);

    // The pointer moves on to the second button; the last pixel check shows the list is still
    // drawn afterwards.
    const sf::Vector2i hoverAt = centreOf(*hovered);
    sf::Event moveEvent{};
    moveEvent.type = sf::Event::MouseMoved;
    moveEvent.mouseMove.x = hoverAt.x;
    moveEvent.mouseMove.y = hoverAt.y;
    gui.handleEvent(moveEvent);

    // The same steps as guitest::drawGui, but a failed capture stops the test through an assertion
    // instead of an exception; the copy is taken before display().
    window.clear(gui::Color::Black);
    gui.draw();
    sf::Texture capture;
    ASSERT_TRUE(capture.create(window.getSize().x, window.getSize().y));
    capture.update(window);
    window.display();
    const sf::Image image = capture.copyToImage();

    const std::filesystem::path output = std::filesystem::path(HED_TEST_OUTPUT_DIR) / "gui-sample-menu.png";
    // Creates the folder first, so the save has somewhere to write.
    std::filesystem::create_directories(output.parent_path());
    ASSERT_TRUE(image.saveToFile(output.string()));

    // The theme's ground, the hovered button and the open list are where they belong.
    EXPECT_EQ(image.getPixel(5, 5), gui::Color(17, 29, 53));
    // 40 left and 5 up from the centre of the hovered button, a point still inside it.
    EXPECT_EQ(image.getPixel(hoverAt.x - 40, hoverAt.y - 5), gui::Color(126, 37, 83));
    // The list's rightmost pixel column, at half its height.
    EXPECT_EQ(image.getPixel(static_cast<unsigned int>(list.left + list.width - 1),
                             static_cast<unsigned int>(list.top + list.height / 2)),
              gui::Color(255, 0, 77));
}

} // namespace
