/*
 * Tests the widget tree and its layouts: lookup by name through nested containers, parent links
 * that clear on removal or when a container dies, and inherited enabled state. It also checks the
 * rectangles that box layouts, docking and scrollable panels give their children, compared through
 * childRects relative to each container's inner area. The remaining tests cover text measuring and
 * wrapping with the test font, slider clamping and step snapping, texture smoothing fixed at load,
 * and font load errors.
 */
#include "GuiTestSupport.hpp"
#include "gui/Button.hpp"
#include "gui/Group.hpp"
#include "gui/GrowVerticalLayout.hpp"
#include "gui/HorizontalLayout.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "gui/ScrollablePanel.hpp"
#include "gui/Slider.hpp"
#include "gui/TextMetrics.hpp"
#include "gui/Texture.hpp"
#include "gui/VerticalLayout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

TEST(WidgetTree, GetFindsWidgetsByNameThroughNestedContainers)
{
    gui::Gui gui;
    auto panel = gui::Panel::create();
    auto group = gui::Group::create();
    auto label = gui::Label::create("deep");
    // The name given to add is what get searches for, however deep the widget sits.
    group->add(label, "Deep");
    panel->add(group);
    gui.add(panel);

    EXPECT_EQ(gui.get<gui::Label>("Deep"), label);
    EXPECT_EQ(gui.get("Deep"), label);
    // A typed get returns null when the named widget has another type, just as it does for an
    // unknown name.
    EXPECT_EQ(gui.get<gui::Button>("Deep"), nullptr);
    EXPECT_EQ(gui.get("Nothing"), nullptr);

    // Adding under an empty name keeps the name the widget has.
    auto named = gui::Button::create();
    named->setWidgetName("Named");
    group->add(named, "");
    EXPECT_EQ(gui.get<gui::Button>("Named"), named);

    // remove succeeds once, clears the parent link and takes the name out of lookup; a second
    // remove of the same widget returns false.
    EXPECT_TRUE(gui.remove(label));
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(gui.get("Deep"), nullptr);
    EXPECT_FALSE(gui.remove(label));

    gui.removeAllWidgets();
    EXPECT_TRUE(gui.getWidgets().empty());
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST(WidgetTree, ChildrenOutliveTheirContainerSafely)
{
    // The child is held outside the group's scope; once the group is destroyed its parent must
    // read null and its absolute position falls back to the origin.
    auto child = gui::Label::create();
    {
        auto group = gui::Group::create();
        group->add(child);
        EXPECT_EQ(child->getParent(), group.get());
    }
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getAbsolutePosition(), sf::Vector2f(0, 0));
}

TEST(WidgetTree, EnabledStateIsInheritedFromContainers)
{
    auto group = gui::Group::create();
    auto button = gui::Button::create();
    group->add(button);
    // The button reports the container's state, and re-enabling the group makes it enabled again.
    group->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    group->setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
}

// Gathers each child's position and size as one rectangle, in child order, so a layout can be
// compared with a single vector.
std::vector<sf::FloatRect> childRects(const gui::Container& container)
{
    std::vector<sf::FloatRect> rects;
    for (const auto& child : container.getWidgets())
    {
        rects.emplace_back(child->getPosition(), child->getSize());
    }
    return rects;
}

TEST(BoxLayouts, VerticalAndHorizontalShareTheirSpaceEqually)
{
    // The vertical layout gets no size and fills the 300 by 200 root, so its two children split
    // 200 into 100 each; the horizontal one is 300 wide and gives each of three buttons 100,
    // whatever their own sizes.
    auto root = gui::Group::create({300, 200});
    auto vertical = gui::VerticalLayout::create();
    auto horizontal = gui::HorizontalLayout::create({"100%", 31});
    root->add(vertical);
    root->add(horizontal);
    vertical->add(gui::Group::create({10, 10}));
    vertical->add(gui::Group::create({10, 10}));
    for (int i = 0; i < 3; ++i)
        horizontal->add(gui::Button::create());

    EXPECT_EQ(childRects(*vertical), (std::vector<sf::FloatRect>{{0, 0, 300, 100}, {0, 100, 300, 100}}));
    EXPECT_EQ(childRects(*horizontal),
              (std::vector<sf::FloatRect>{{0, 0, 100, 31}, {100, 0, 100, 31}, {200, 0, 100, 31}}));
}

TEST(BoxLayouts, EqualSharesLeaveTheSpaceBetweenAndSkipHiddenChildren)
{
    auto root = gui::Group::create({300, 200});
    auto vertical = gui::VerticalLayout::create({100, 200});
    auto horizontal = gui::HorizontalLayout::create({"100%", 40});
    root->add(vertical);
    root->add(horizontal);
    for (gui::BoxLayout* layout : std::vector<gui::BoxLayout*>{vertical.get(), horizontal.get()})
    {
        layout->getRenderer()->setSpaceBetweenWidgets(10);
        layout->getRenderer()->setPadding(5);
        for (int i = 0; i < 3; ++i)
            layout->add(gui::Group::create({10, 10}));
        layout->getWidgets()[1]->setVisible(false);
    }

    // Padding 5 leaves the vertical layout 90 by 190 inside; two visible children and one gap of
    // 10 give (190 - 10) / 2 = 90 each, the second at 90 + 10 = 100. The horizontal one has 290 by
    // 30 inside, so (290 - 10) / 2 = 140 each, the second at 150. Positions count from inside the
    // padding, and the hidden child gets an empty rectangle.
    EXPECT_EQ(childRects(*vertical),
              (std::vector<sf::FloatRect>{{0, 0, 90, 90}, {0, 0, 0, 0}, {0, 100, 90, 90}}));
    EXPECT_EQ(childRects(*horizontal),
              (std::vector<sf::FloatRect>{{0, 0, 140, 30}, {0, 0, 0, 0}, {150, 0, 140, 30}}));
}

TEST(BoxLayouts, GrowVerticalLayoutStacksRowsAndGrowsWithThem)
{
    auto root = gui::Group::create({300, 200});
    auto list = gui::GrowVerticalLayout::create({"50%", "100%"});
    list->getRenderer()->setSpaceBetweenWidgets(5);
    list->getRenderer()->setPadding(10);
    list->setPosition("25%", "parent.height / 2 - height / 2");
    root->add(list);
    list->add(gui::Group::create({"100%", 30}));
    list->add(gui::Group::create({"100%", 46.5f}));

    // The width is 50% of 300, or 150; the "100%" height is replaced by the sum of the rows, 10 +
    // 30 + 5 + 46.5 + 10 = 101.5.
    EXPECT_EQ(list->getSize(), sf::Vector2f(150, 10 + 30 + 5 + 46.5f + 10));
    // Rows take the inner width, 150 - 2 * 10 = 130, and stack with the gap of 5, so the second
    // starts at 30 + 5 = 35.
    EXPECT_EQ(childRects(*list), (std::vector<sf::FloatRect>{{0, 0, 130, 30}, {0, 35, 130, 46.5f}}));
    // The list is centred, so its top is (200 - 101.5) / 2 = 49.25, and the second row adds the
    // padding of 10 and its own offset of 35; x is 25% of 300 plus the padding, 85.
    EXPECT_EQ(list->getWidgets()[1]->getAbsolutePosition(),
              sf::Vector2f(75 + 10, (200 - 101.5f) / 2 + 10 + 35));

    list->add(gui::Group::create({"100%", 50}));
    // A third row adds one gap and its height: 101.5 + 5 + 50 = 156.5.
    EXPECT_FLOAT_EQ(list->getSize().y, 156.5f);
}

TEST(BoxLayouts, DockedBottomAndFillShareTheParent)
{
    auto root = gui::Group::create({300, 200});
    auto bar = gui::HorizontalLayout::create({"100%", 31});
    bar->setAutoLayout(gui::AutoLayout::Bottom);
    auto page = gui::Group::create();
    page->setAutoLayout(gui::AutoLayout::Fill);
    root->add(bar);
    root->add(page);
    // The bottom-docked bar keeps its height of 31 at y = 200 - 31 = 169, and the fill page gets
    // the rest of the parent, 300 by 169.
    EXPECT_EQ(childRects(*root), (std::vector<sf::FloatRect>{{0, 169, 300, 31}, {0, 0, 300, 169}}));
}

TEST(ScrollablePanel, ContentFollowsChildrenAndScrollingIsBounded)
{
    auto root = gui::Group::create({300, 200});
    auto panel = gui::ScrollablePanel::create();
    panel->getRenderer()->setBorders(0);
    root->add(panel);
    // A list centred vertically but taller than the panel starts above it;
    // it is still reachable from its first row.
    auto list = gui::GrowVerticalLayout::create({"50%", "100%"});
    list->setPosition("25%", "parent.height / 2 - height / 2");
    for (int i = 0; i < 10; ++i)
        list->add(gui::Group::create({"100%", 40}));
    panel->add(list);

    // Ten rows of 40 make the list 400 tall, and centring puts its top at 100 - 200 = -100, where
    // the content bounds start; their width of 300 matches the panel.
    EXPECT_EQ(panel->getContentBounds(), sf::FloatRect(0, -100, 300, 400));
    // The panel shifts its content so the top edge at -100 is shown at 0.
    EXPECT_EQ(list->getAbsolutePosition(), sf::Vector2f(75, 0));

    panel->setScrollOffset({0, 1000});
    // The largest offset is the content height minus the panel height, 400 - 200 = 200, so 1000 is
    // clamped to it and the list moves up by 200.
    EXPECT_EQ(panel->getScrollOffset(), sf::Vector2f(0, 200));
    EXPECT_EQ(list->getAbsolutePosition(), sf::Vector2f(75, -200));

    // A short list needs no scrolling and stays centred.
    auto shortPanel = gui::ScrollablePanel::create();
    shortPanel->getRenderer()->setBorders(0);
    root->add(shortPanel);
    auto shortList = gui::GrowVerticalLayout::create({"50%", "100%"});
    shortList->setPosition("25%", "parent.height / 2 - height / 2");
    shortList->add(gui::Group::create({"100%", 40}));
    shortPanel->add(shortList);
    shortPanel->setScrollOffset({0, 50});
    // A list 40 tall centred in 200 sits at 100 - 20 = 80 and fits whole, so any offset is clamped
    // to 0 and the list stays put.
    EXPECT_EQ(shortPanel->getScrollOffset(), sf::Vector2f(0, 0));
    EXPECT_EQ(shortList->getAbsolutePosition(), sf::Vector2f(75, 80));
}

TEST(Label, AutoSizeMeasuresTheTextOnceAFontIsKnown)
{
    gui::Gui gui;
    gui.setFont(guitest::testFont());
    auto label = gui::Label::create("100");
    label->setTextSize(12);
    // Until the label joins a Gui that has a font, auto sizing has nothing to measure, so the size
    // stays 0 by 0.
    EXPECT_EQ(label->getSize(), sf::Vector2f(0, 0));

    gui.add(label, "DummyLabel");
    const gui::Font font = gui.getFont();
    const float width = gui::textWidth(*font.get(), 12, "100");
    EXPECT_GT(width, 0);
    // The width is the measured text width rounded up to a whole pixel and stored as a constant
    // layout value, not an expression.
    EXPECT_FLOAT_EQ(label->getSizeLayout().x.getValue(), std::ceil(width));
    EXPECT_TRUE(label->getSizeLayout().x.isConstant());

    label->setSize("100%", "100%");
    // Setting an explicit size turns auto sizing off.
    EXPECT_FALSE(label->getAutoSize());
}

TEST(TextMetrics, WrappingBreaksAtSpacesAndInsideLongWords)
{
    const gui::Font font = guitest::testFont();
    const float wide = gui::textWidth(*font.get(), 12, "zombie ate");
    const auto lines = gui::wrapText(*font.get(), 12, "zombie ate your brain\nok", wide);
    // The limit is the width of "zombie ate", so the first line breaks at the space after it, and
    // the newline forces "ok" onto its own line.
    EXPECT_EQ(lines, (std::vector<gui::String>{"zombie ate", "your brain", "ok"}));
    const auto broken = gui::wrapText(*font.get(), 12, "abcdefgh", gui::textWidth(*font.get(), 12, "abc"));
    // A word wider than the limit is cut into pieces of as many characters as fit, three here.
    EXPECT_EQ(broken, (std::vector<gui::String>{"abc", "def", "gh"}));
}

TEST(Slider, ValuesAreClampedAndSnappedToTheStep)
{
    // Each case sets the range and step, then one value; the value is clamped to the range and
    // snapped to the nearest step from the minimum: with step 0.25 from 1, 1.3 gives 1.25, with
    // step 3, 10 is 3.33 steps and snaps to 9, and step 0 turns snapping off.
    const struct
    {
        float minimum, maximum, step, value, expected;
    } cases[] = {
        {0, 100, 1, 37.4f, 37},     {0, 100, 1, 37.6f, 38}, {0, 100, 1, -5, 0},        {0, 100, 1, 250, 100},
        {1, 2, 0.25f, 1.3f, 1.25f}, {0, 10, 3, 10, 9},      {0, 100, 0, 33.3f, 33.3f},
    };
    for (const auto& c : cases)
    {
        auto slider = gui::Slider::create(c.minimum, c.maximum);
        slider->setStep(c.step);
        slider->setValue(c.value);
        EXPECT_FLOAT_EQ(slider->getValue(), c.expected) << c.value << " step " << c.step;
    }
}

TEST(Texture, SmoothingIsFixedWhenATextureIsMade)
{
    const std::uint8_t pixels[4 * 4] = {};
    gui::Texture before;
    before.loadFromPixelData({2, 2}, pixels);
    // The default smoothing is read when a texture is loaded, so changing it afterwards leaves the
    // first texture smooth; it is set back to true before the checks, so later tests see the usual
    // default.
    gui::Texture::setDefaultSmooth(false);
    gui::Texture after;
    after.loadFromPixelData({2, 2}, pixels);
    gui::Texture::setDefaultSmooth(true);

    EXPECT_TRUE(before.isSmooth());
    EXPECT_TRUE(before.getData()->isSmooth());
    EXPECT_FALSE(after.isSmooth());
    EXPECT_FALSE(after.getData()->isSmooth());
    // A 0 by 0 size is refused with std::runtime_error.
    EXPECT_THROW(gui::Texture().loadFromPixelData({0, 0}, pixels), std::runtime_error);
}

TEST(Font, MissingFileThrowsNamingThePath)
{
    try
    {
        gui::Font font("/no/such/font.ttf");
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        // The message must carry the path given to the constructor.
        EXPECT_NE(std::string(error.what()).find("/no/such/font.ttf"), std::string::npos);
    }
}

} // namespace
