#include "gui/Layout.hpp"

#include "gui/Group.hpp"
#include "gui/Panel.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

// A 400 by 300 root holding a sibling "Side" of 50 by 20 and the widget
// under test, 100 by 40 unless a case sets its size.
struct Tree
{
    Tree()
    {
        root->setSize(400, 300);
        side->setSize(50, 20);
        root->add(side, "Side");
        widget->setSize(100, 40);
        root->add(widget, "Widget");
    }

    gui::Group::Ptr root = gui::Group::create();
    gui::Group::Ptr side = gui::Group::create();
    gui::Group::Ptr widget = gui::Group::create();
};

enum class Slot
{
    X,
    Y,
    Width,
    Height
};

struct Case
{
    const char* expression;
    Slot slot;
    float expected;
};

float resolve(Tree& tree, const gui::Layout& layout, Slot slot)
{
    switch (slot)
    {
    case Slot::X:
        tree.widget->setPosition(layout, 0);
        return tree.widget->getPosition().x;
    case Slot::Y:
        tree.widget->setPosition(0, layout);
        return tree.widget->getPosition().y;
    case Slot::Width:
        tree.widget->setSize(layout, 40);
        return tree.widget->getSize().x;
    case Slot::Height:
        tree.widget->setSize(100, layout);
        return tree.widget->getSize().y;
    }
    return 0;
}

TEST(Layout, ExpressionsResolveToPixels)
{
    const Case cases[] = {
        {"100", Slot::Width, 100},
        {"12.5", Slot::X, 12.5f},
        {"", Slot::X, 0},
        {"50%", Slot::Width, 200},
        {"50%", Slot::Height, 150},
        {"25%", Slot::X, 100},
        {"25%", Slot::Y, 75},
        {"parent.width / 2 - width / 2", Slot::X, 150},
        {"parent.height - height - 15", Slot::Y, 245},
        {"100% - 93 - 62 - 15", Slot::Height, 130},
        {"parent.width - 4% - ", Slot::Width, 384},
        {"parent.width - 4% -", Slot::Width, 384},
        {"(parent.height - Side.height) * 921 / 1416", Slot::Width, 280.f * 921 / 1416},
        {"Side.width + 10", Slot::X, 60},
        {"Side.right + 5", Slot::X, 55},
        {"2 * (3 + 4)", Slot::Width, 14},
        {"-10 + parent.width", Slot::Width, 390},
        {"Missing.width + 7", Slot::X, 7},
        {"10 / 0", Slot::X, 0},
        {"height", Slot::Width, 40},
    };
    for (const Case& c : cases)
    {
        Tree tree;
        EXPECT_NEAR(resolve(tree, gui::Layout(c.expression), c.slot), c.expected, 0.01f) << c.expression;
    }
}

TEST(Layout, OperatorsCombineLayouts)
{
    Tree tree;
    // The check box's centring: ("100%" - own width) / 2.
    EXPECT_FLOAT_EQ(resolve(tree, (gui::Layout("100%") - tree.widget->getSizeLayout().x) / 2, Slot::X), 150);
    EXPECT_FLOAT_EQ(resolve(tree, gui::Layout("parent.width") - gui::Layout(50), Slot::Width), 350);
    EXPECT_FLOAT_EQ(resolve(tree, gui::Layout(gui::RelativeValue(1)) * 2 + 1, Slot::Height), 601);
    EXPECT_FLOAT_EQ(resolve(tree, -gui::Layout("10%"), Slot::X), -40);
    EXPECT_TRUE((gui::Layout(100) - gui::Layout(20)).isConstant());
    EXPECT_FLOAT_EQ((gui::Layout(100) - gui::Layout(20)).getValue(), 80);
}

TEST(Layout, ValuesFollowTheParentAndSiblings)
{
    Tree tree;
    tree.widget->setPosition("parent.width / 2 - width / 2", "Side.bottom");
    tree.widget->setSize("50%", "100% - Side.height");
    EXPECT_EQ(tree.widget->getPosition(), sf::Vector2f(100, 20));
    EXPECT_EQ(tree.widget->getSize(), sf::Vector2f(200, 280));

    tree.root->setSize(800, 600);
    tree.side->setSize(50, 100);
    EXPECT_EQ(tree.widget->getPosition(), sf::Vector2f(200, 100));
    EXPECT_EQ(tree.widget->getSize(), sf::Vector2f(400, 500));
}

TEST(Layout, PercentagesMeanTheAreaInsideBordersAndPadding)
{
    auto panel = gui::Panel::create({200, 100});
    panel->getRenderer()->setBorders(gui::Borders(2));
    panel->getRenderer()->setPadding(gui::Padding(8, 3));
    auto child = gui::Group::create({"100%", "100%"});
    panel->add(child);
    EXPECT_EQ(child->getSize(), sf::Vector2f(200 - 4 - 16, 100 - 4 - 6));
    EXPECT_EQ(child->getAbsolutePosition(), sf::Vector2f(10, 5));

    // A look change that moves children shows at once.
    panel->getRenderer()->setBorders(0);
    EXPECT_EQ(child->getSize(), sf::Vector2f(200 - 16, 100 - 6));
    EXPECT_EQ(child->getAbsolutePosition(), sf::Vector2f(8, 3));
}

TEST(Layout, WidgetOutsideAnyContainerHasNoRelativeSize)
{
    auto loose = gui::Group::create({"50%", 30});
    EXPECT_EQ(loose->getSize(), sf::Vector2f(0, 30));
}

TEST(Layout, SelfReferenceDoesNotRecurseForever)
{
    Tree tree;
    tree.widget->setSize("width + 10", "height");
    EXPECT_EQ(tree.widget->getSize(), sf::Vector2f(10, 0));
}

TEST(Layout, MalformedExpressionsThrowNamingTheText)
{
    for (const char* bad : {"50 +* 3", "(1 + 2", "parent.depth", "12px", "#", "1 2"})
    {
        try
        {
            gui::Layout layout(bad);
            ADD_FAILURE() << bad << " was accepted";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
        }
    }
}

} // namespace
