/*
 * Drives the widget library through a window fixture that sends synthetic mouse presses, releases,
 * moves and wheel turns, and checks how widgets react. Button, check box, combo box, slider,
 * scrollable panel and tab tests cover which widget receives a press and when callbacks fire,
 * including callbacks that rebuild the widget tree while it is dispatching. MenuButton is a widget
 * that opens itself as the GUI's overlay, testing how an open overlay captures the mouse, closes
 * and is drawn above the tree. The rendering tests read drawn pixels back from the window; the
 * last tests check the view is restored after drawing and that signal handlers may take fewer or
 * differently typed arguments.
 */
#include "GuiTestSupport.hpp"
#include "gui/Button.hpp"
#include "gui/CheckBox.hpp"
#include "gui/ComboBox.hpp"
#include "gui/Group.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "gui/RenderContext.hpp"
#include "gui/ScrollablePanel.hpp"
#include "gui/Slider.hpp"
#include "gui/Tabs.hpp"
#include "gui/Texture.hpp"
#include "gui/VerticalLayout.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using EventDispatch = guitest::WindowFixture;

// Adds a 100x40 button at (x, y) whose presses increment clicks by reference, so clicks must
// outlive the button.
gui::Button::Ptr buttonAt(gui::Gui& gui, float x, float y, int& clicks)
{
    auto button = gui::Button::create("go");
    button->setPosition(x, y);
    button->setSize(100, 40);
    button->onPress([&clicks] { ++clicks; });
    gui.add(button);
    return button;
}

// A click counts only when press and release both land on the button and it, and every container
// it sits in, is enabled and visible.
TEST_F(EventDispatch, ButtonClicksNeedPressAndReleaseOverIt)
{
    int clicks = 0;
    auto button = buttonAt(gui, 50, 50, clicks);

    // A press and a release with no move between, as the Confirm action sends.
    click(60, 60);
    EXPECT_EQ(clicks, 1);

    press(60, 60);
    release(300, 250);
    EXPECT_EQ(clicks, 1) << "released elsewhere";

    press(300, 250);
    release(60, 60);
    EXPECT_EQ(clicks, 1) << "pressed elsewhere";

    button->setEnabled(false);
    click(60, 60);
    EXPECT_EQ(clicks, 1) << "disabled";

    button->setEnabled(true);
    button->setVisible(false);
    click(60, 60);
    EXPECT_EQ(clicks, 1) << "hidden";

    button->setVisible(true);
    gui::Group::Ptr parent = gui::Group::create();
    gui.add(parent);
    parent->add(button);
    parent->setEnabled(false);
    click(60, 60);
    EXPECT_EQ(clicks, 1) << "inside a disabled container";
}

// The button covers (50, 50) to (150, 90); both clicks land on it, under the panel at (125, 65)
// and under the label at (57, 57), so neither covering widget takes the press.
TEST_F(EventDispatch, LabelsAndPanelsOverAButtonLetTheClickThrough)
{
    int clicks = 0;
    buttonAt(gui, 50, 50, clicks);
    auto mark = gui::Panel::create({20, 20});
    mark->setPosition(120, 60);
    gui.add(mark);
    auto label = gui::Label::create("over");
    label->setPosition(55, 55);
    gui.add(label);
    click(125, 65);
    click(57, 57);
    EXPECT_EQ(clicks, 2);
}

// With the test's pointer dropped, clearing the tree inside the callback releases the button that
// is handling the click; the second click at the same spot must reach the new button.
TEST_F(EventDispatch, ClickCallbackMayReplaceTheWholeTree)
{
    int firstClicks = 0;
    int secondClicks = 0;
    auto first = gui::Button::create("first");
    first->setSize(100, 40);
    first->onPress(
        [&]
        {
            ++firstClicks;
            gui.removeAllWidgets();
            auto second = gui::Button::create("second");
            second->setSize(100, 40);
            second->onPress([&] { ++secondClicks; });
            gui.add(second);
        });
    gui.add(first);
    // The GUI holds the only reference to the first button.
    first.reset();

    click(10, 10);
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 0);
    click(10, 10);
    EXPECT_EQ(secondClicks, 1);
}

// The first click unchecks the box and the second checks it again, each reporting the new state; a
// disabled box reports nothing.
TEST_F(EventDispatch, CheckBoxTogglesAndReportsTheNewState)
{
    auto box = gui::CheckBox::create();
    box->setPosition(10, 10);
    box->setChecked(true);
    std::vector<bool> changes;
    box->onChange([&](bool checked) { changes.push_back(checked); });
    gui.add(box);

    click(15, 15);
    click(15, 15);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    box->setEnabled(false);
    click(15, 15);
    EXPECT_EQ(changes.size(), 2u);
}

// A 200x30 combo box at (10, 10) with three items and the first selected, so its list opens below
// y 40.
gui::ComboBox::Ptr comboAt(gui::Gui& gui)
{
    auto combo = gui::ComboBox::create();
    combo->setPosition(10, 10);
    combo->setSize(200, 30);
    for (const char* item : {"english", "cesky", "polski"})
        combo->addItem(item);
    combo->setSelectedItemByIndex(0);
    gui.add(combo);
    return combo;
}

TEST_F(EventDispatch, ComboBoxSelectsFromItsDropDownList)
{
    auto combo = comboAt(gui);
    std::vector<std::size_t> selected;
    combo->onItemSelect([&](std::size_t index) { selected.push_back(index); });

    click(50, 20);
    ASSERT_TRUE(combo->isListOpen());
    const sf::FloatRect list = combo->getListRect();
    EXPECT_GE(list.top, 38);
    // The third row of the list.
    const int y = static_cast<int>(list.top + 2 + 30 * 2 + 10);
    click(50, y);
    EXPECT_FALSE(combo->isListOpen());
    EXPECT_EQ(selected, (std::vector<std::size_t>{2}));
    EXPECT_EQ(combo->getSelectedItem(), "polski");

    // Choosing the item already shown changes nothing.
    click(50, 20);
    click(50, y);
    EXPECT_EQ(selected.size(), 1u);

    // A press outside closes the list without choosing.
    click(50, 20);
    click(390, 290);
    EXPECT_FALSE(combo->isListOpen());

    // Selecting by text fires onItemSelect like a click does; an unknown item returns false and
    // fires nothing.
    EXPECT_TRUE(combo->setSelectedItem("cesky"));
    EXPECT_FALSE(combo->setSelectedItem("deutsch"));
    EXPECT_EQ(selected, (std::vector<std::size_t>{2, 1}));

    combo->setEnabled(false);
    click(50, 20);
    EXPECT_FALSE(combo->isListOpen());
}

// The select callback clears the tree, removing the combo box whose callback is running, and
// builds a new one; build is captured by reference so the new box's callback can call it again.
TEST_F(EventDispatch, ComboBoxCallbackMayRebuildTheGuiAroundIt)
{
    int rebuilds = 0;
    std::function<void()> build = [&]
    {
        gui.removeAllWidgets();
        auto combo = comboAt(gui);
        combo->onItemSelect(
            [&](std::size_t)
            {
                ++rebuilds;
                build();
            });
    };
    build();
    click(50, 20);
    click(50, 70);
    EXPECT_EQ(rebuilds, 1);
    auto rebuilt = gui.getWidgets().front();
    EXPECT_NE(rebuilt, nullptr);
    EXPECT_FALSE(std::static_pointer_cast<gui::ComboBox>(rebuilt)->isListOpen());
}

// A button that opens a menu of its own below itself: a popup that is not a
// combo box. The menu notes what reaches it and closes on a release over it.
class MenuButton : public gui::Widget, public gui::Overlay
{
public:
    // The constructor is private, so std::make_shared cannot reach it; construction goes through
    // new and a shared_ptr, which shared_from_this in mousePressed requires.
    static std::shared_ptr<MenuButton> create() { return std::shared_ptr<MenuButton>(new MenuButton()); }

    bool takesMouse() const override { return true; }
    void mousePressed(sf::Vector2f) override
    {
        // A press on the button opens the button itself as the GUI's overlay.
        getGui()->openOverlay(std::static_pointer_cast<MenuButton>(shared_from_this()));
    }
    bool isOpen() const { return getGui()->getOverlay().get() == this; }

    const gui::Widget& getOverlayOwner() const override { return *this; }
    // A 100x60 area directly below the button; at (10, 10) with height 30 it spans (10, 40) to
    // (110, 100).
    sf::FloatRect getOverlayRect() const override
    {
        const sf::FloatRect button = getAbsoluteRect();
        return {button.left, button.top + button.height, 100, 60};
    }
    void overlayMousePressed(sf::Vector2f) override { seen.push_back("press"); }
    // A release outside the menu returns false and leaves it open; inside, it is recorded and the
    // overlay is closed.
    bool overlayMouseReleased(sf::Vector2f position) override
    {
        if (!getOverlayRect().contains(position))
            return false;
        seen.push_back("release");
        getGui()->closeOverlay();
        return true;
    }
    void overlayMouseMoved(sf::Vector2f position) override
    {
        if (getOverlayRect().contains(position))
            seen.push_back("move");
    }
    void overlayMouseWheelScrolled(float) override { seen.push_back("wheel"); }
    void drawOverlay(gui::RenderContext& context) const override
    {
        context.fillRect(getOverlayRect(), gui::Color(255, 0, 0));
    }

    std::vector<std::string> seen;

private:
    MenuButton() : Widget("Button") {}
    void draw(gui::RenderContext& context, const sf::FloatRect& rect) const override
    {
        context.fillRect(rect, gui::Color(0, 0, 255));
    }
};

// A menu button at (10, 10) whose menu covers (10, 40) to (110, 100), over a
// wide button at (10, 50) that sticks out to the right of the menu.
class Popup : public guitest::WindowFixture
{
protected:
    // The button below is widened to 300, spanning (10, 50) to (310, 90), so part of it lies under
    // the menu and part beside it.
    Popup()
    {
        menu->setPosition(10, 10);
        menu->setSize(100, 30);
        gui.add(menu);
        below = buttonAt(gui, 10, 50, belowClicks);
        below->setSize(300, 40);
    }

    std::shared_ptr<MenuButton> menu = MenuButton::create();
    gui::Button::Ptr below;
    int belowClicks = 0;
};

// Over the open menu, moves, wheel turns, presses and releases go to the overlay in that order and
// nothing below hears them.
TEST_F(Popup, AnyWidgetsPopupTakesTheMouseOverItAndClosesOnAPressElsewhere)
{
    click(20, 20);
    ASSERT_TRUE(menu->isOpen());

    // Over the menu nothing below hears the mouse.
    move(50, 60);
    EXPECT_FALSE(below->isMouseHovered());
    wheel(1, 50, 60);
    click(50, 60);
    EXPECT_EQ(menu->seen, (std::vector<std::string>{"move", "wheel", "press", "release"}));
    EXPECT_EQ(belowClicks, 0);
    EXPECT_FALSE(menu->isOpen());

    // A press beside the menu closes it and goes on to what lies there.
    click(20, 20);
    // (250, 60) is on the wide button but right of the menu, so the press both closes the menu and
    // clicks the button.
    click(250, 60);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(belowClicks, 1);

    // A press on the widget that opened it only closes it.
    click(20, 20);
    // The second press lands on the menu button while its menu is open, and leaves it closed
    // rather than reopening it.
    click(20, 20);
    EXPECT_FALSE(menu->isOpen());

    // Hidden, disabled or out of the tree, its widget takes the popup along.
    const std::function<void()> takeAways[] = {
        [&] { menu->setVisible(false); },
        [&] { menu->setEnabled(false); },
        [&] { gui.remove(menu); },
    };
    // Each way of taking the widget away must close the overlay at once, let the next click
    // through to the button, and not reopen it when the widget is restored.
    for (const auto& takeAway : takeAways)
    {
        click(20, 20);
        ASSERT_TRUE(menu->isOpen());
        takeAway();
        EXPECT_EQ(gui.getOverlay(), nullptr);
        const int clicksBefore = belowClicks;
        click(50, 60);
        EXPECT_EQ(belowClicks, clicksBefore + 1);
        menu->setVisible(true);
        menu->setEnabled(true);
        if (!menu->getGui())
            gui.add(menu);
        EXPECT_FALSE(menu->isOpen()) << "back without being asked";
    }
}

// (50, 60) lies inside the menu area, so it is red only while the overlay is open and returns to
// the background colour once it closes.
TEST_F(Popup, APopupIsDrawnAboveTheTreeWhileOpen)
{
    const auto pixelAt = [this](unsigned x, unsigned y)
    {
        window.clear();
        gui.draw();
        sf::Texture capture;
        EXPECT_TRUE(capture.create(window.getSize().x, window.getSize().y));
        capture.update(window);
        return capture.copyToImage().getPixel(x, y);
    };
    const gui::Color ground = pixelAt(50, 60);
    EXPECT_NE(ground, gui::Color(255, 0, 0));
    click(20, 20);
    EXPECT_EQ(pixelAt(50, 60), gui::Color(255, 0, 0));
    gui.closeOverlay();
    EXPECT_EQ(pixelAt(50, 60), ground);
}

TEST_F(EventDispatch, SliderFollowsPressAndDrag)
{
    auto slider = gui::Slider::create(0, 100);
    slider->getRenderer()->setProperty("ThumbWidth", 10);
    slider->setPosition(100, 100);
    slider->setSize(210, 20);
    std::vector<float> values;
    slider->onValueChange([&](float value) { values.push_back(value); });
    gui.add(slider);

    // Travel is 210 minus the 10-pixel thumb, 200 pixels; 155 minus 100 minus half the thumb is
    // 50, and 50 of 200 on a 0 to 100 range gives 25.
    press(155, 110); // thumb centre at 50 of 200 pixels of travel
    move(205, 150);  // dragging continues off the slider
    // x 400 is past the end, so the value stops at 100; the move after release changes nothing.
    move(400, 110);
    release(400, 110);
    move(105, 110); // no longer pressed
    EXPECT_EQ(values, (std::vector<float>{25, 50, 100}));

    // A wheel turn of -1 takes one step off the value, 100 to 99.
    wheel(-1, 200, 110);
    EXPECT_FLOAT_EQ(slider->getValue(), 99);
}

TEST_F(EventDispatch, WheelScrollsThePanelUnderTheMouse)
{
    // Ten buttons share a 400-high column, 40 each, inside a 200x100 view.
    auto panel = gui::ScrollablePanel::create({200, 100});
    gui.add(panel);
    auto column = gui::VerticalLayout::create({"100%", 400});
    panel->add(column);
    std::vector<int> clicked;
    for (int i = 0; i < 10; ++i)
    {
        auto button = gui::Button::create();
        button->onPress([&clicked, i] { clicked.push_back(i); });
        column->add(button);
    }
    wheel(-1, 50, 50);
    EXPECT_GT(panel->getScrollOffset().y, 0);
    panel->setScrollOffset({0, 80});
    click(50, 10); // content y 90: the third button
    EXPECT_EQ(clicked, (std::vector<int>{2}));

    wheel(5, 300, 250); // not over the panel
    EXPECT_FLOAT_EQ(panel->getScrollOffset().y, 80);
}

TEST_F(EventDispatch, TabsSelectTheClickedTab)
{
    auto tabs = gui::Tabs::create();
    tabs->setSize(300, 30);
    for (const char* text : {"a", "b", "c"})
        tabs->add(text, false);
    std::vector<std::size_t> selected;
    tabs->onTabSelect([&](std::size_t index) { selected.push_back(index); });
    gui.add(tabs, "Options_Tabs");

    EXPECT_EQ(gui.get<gui::Tabs>("Options_Tabs")->getSelectedIndex(), -1);
    click(150, 15);
    EXPECT_EQ(tabs->getSelectedIndex(), 1);
    EXPECT_TRUE(tabs->select(2));
    EXPECT_FALSE(tabs->select(3));
    EXPECT_EQ(selected, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(tabs->getTabsCount(), 3u);
}

// A group added to the root fills the 400x300 window and follows it to 320x480 once the GUI is
// given the recreated window.
TEST_F(EventDispatch, RootFollowsTheWindowAfterItIsCreatedAgain)
{
    auto group = gui::Group::create();
    gui.add(group);
    EXPECT_EQ(group->getSize(), sf::Vector2f(400, 300));
    window.create(sf::VideoMode(320, 480), "gui test", sf::Style::None);
    gui.setWindow(window);
    EXPECT_EQ(group->getSize(), sf::Vector2f(320, 480));
}

} // namespace

namespace
{

using Rendering = guitest::WindowFixture;

TEST_F(Rendering, ScrollbarThumbDragsTheContent)
{
    auto panel = gui::ScrollablePanel::create({200, 100});
    panel->getRenderer()->setProperty("ScrollbarWidth", 8);
    gui.add(panel);
    panel->add(gui::Group::create({"100%", 400}));

    // The thumb is a quarter of the track; dragging it half the free travel
    // scrolls half the hidden content.
    press(196, 5);
    move(196, 5 + 37);
    release(196, 42);
    EXPECT_NEAR(panel->getScrollOffset().y, 148, 1);
    // A press on the track below the thumb brings the thumb's middle there.
    click(196, 99);
    EXPECT_FLOAT_EQ(panel->getScrollOffset().y, 300);
}

// The middle rect {1, 1, 1, 1} keeps the one-pixel corners and edges unscaled while the middle
// stretches, so on a 30x30 panel only the outer pixels are red or green.
TEST_F(Rendering, TexturesStretchAroundTheirMiddleRect)
{
    // Red corners, green edges, a blue middle.
    const gui::Color r(255, 0, 0), g(0, 255, 0), b(0, 0, 255);
    const gui::Color grid[9] = {r, g, r, g, b, g, r, g, r};
    std::vector<std::uint8_t> pixels;
    for (const gui::Color& c : grid)
        pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    gui::Texture texture;
    texture.loadFromPixelData({3, 3}, pixels.data(), {}, {1, 1, 1, 1}, false);
    auto panel = gui::Panel::create({30, 30});
    panel->getRenderer()->setTextureBackground(texture);
    gui.add(panel);

    const sf::Image image = guitest::drawGui(window, gui);
    EXPECT_EQ(image.getPixel(0, 0), r);
    EXPECT_EQ(image.getPixel(29, 29), r);
    EXPECT_EQ(image.getPixel(15, 0), g);
    EXPECT_EQ(image.getPixel(0, 15), g);
    EXPECT_EQ(image.getPixel(1, 1), b);
    EXPECT_EQ(image.getPixel(28, 28), b);
}

// The 2x1 picture stretches over 40x20: its opaque red left half covers the green, and its clear
// right half shows the blue panel beneath rather than the panel's own green.
TEST_F(Rendering, PanelPictureReplacesItsColourAndShowsWhatIsBelowThroughItsHoles)
{
    // A check mark over a button: its clear pixels must show the button.
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 0, 0, 0};
    gui::Texture texture;
    texture.loadFromPixelData({2, 1}, pixels.data(), {}, {}, false);
    auto below = gui::Panel::create({40, 20});
    below->getRenderer()->setBackgroundColor(gui::Color::Blue);
    gui.add(below);
    auto mark = gui::Panel::create({40, 20});
    mark->getRenderer()->setBackgroundColor(gui::Color::Green);
    mark->getRenderer()->setTextureBackground(texture);
    gui.add(mark);

    const sf::Image image = guitest::drawGui(window, gui);
    EXPECT_EQ(image.getPixel(5, 10), gui::Color::Red);
    EXPECT_EQ(image.getPixel(35, 10), gui::Color::Blue);
}

} // namespace

namespace
{

using Drawing = guitest::WindowFixture;

// The GUI may change the view while drawing but must restore the window's own view afterwards.
TEST_F(Drawing, LeavesTheWindowsViewAsItFoundIt)
{
    gui.add(gui::Panel::create());
    const sf::View boardView(sf::FloatRect(0, 0, 128, 228));
    window.setView(boardView);
    gui.draw();
    EXPECT_EQ(window.getView().getSize(), boardView.getSize());
    EXPECT_EQ(window.getView().getCenter(), boardView.getCenter());
}

// Handlers may take the index as size_t or int, the item, or nothing; connecting returns an id,
// and after disconnecting it three handlers remain.
TEST(Signals, HandlersTakeTheArgumentsTheyWant)
{
    gui::SignalItem<gui::String> signal;
    std::vector<std::string> seen;
    signal([&](std::size_t index) { seen.push_back("index " + std::to_string(index)); });
    signal([&](int index) { seen.push_back("int " + std::to_string(index)); });
    signal([&](const gui::String& item) { seen.push_back("item " + item); });
    const unsigned int none = signal([&] { seen.push_back("none"); });
    signal.emit(2, "polski");
    EXPECT_EQ(seen, (std::vector<std::string>{"index 2", "int 2", "item polski", "none"}));

    seen.clear();
    EXPECT_TRUE(signal.disconnect(none));
    signal.emit(0, "english");
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
