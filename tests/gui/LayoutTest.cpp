/*
 * Checks how a gui::Layout expression becomes pixels: the literal forms and operators, percentages
 * of the parent's inner area, references to the widget's own size and to siblings by name, and
 * what happens on bad or deeply nested input. Most cases build a fresh Tree and read the value
 * back through resolve, which sets one slot of the widget from the layout. The counting tests
 * subclass Group and count how often sizes are worked out, to show that self-references and
 * reference rings are resolved a bounded number of times however often they are repeated.
 */
#include "gui/Layout.hpp"

#include "gui/Group.hpp"
#include "gui/Panel.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
        // Named so that expressions in the widget can refer to it as "Side"; it sits at the
        // origin, so "Side.right" is 50 and "Side.bottom" is 20.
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

// Sets only the asked-for slot from the layout and fixes the other one of the pair to a constant
// (0 for position, the Tree's 100 or 40 for size), so a case such as "height" in the Width slot
// reads the 40 kept as height.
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
    // Reached only if slot holds a value outside the four enumerators.
    return 0;
}

TEST(Layout, ExpressionsResolveToPixels)
{
    // Worked against the Tree: "parent.width / 2 - width / 2" gives 200 - 50 = 150; "100% - 93 -
    // 62 - 15" gives 300 - 170 = 130; a trailing minus is ignored, so "parent.width - 4% -" is 400
    // - 16 = 384; an unknown name such as Missing counts as 0, and dividing by zero gives 0.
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
        // A fresh tree per case, so one case's size or position cannot feed into the next.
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
    // RelativeValue(1) stands for the whole parent extent, so in the Height slot this is 300 * 2 +
    // 1 = 601.
    EXPECT_FLOAT_EQ(resolve(tree, gui::Layout(gui::RelativeValue(1)) * 2 + 1, Slot::Height), 601);
    EXPECT_FLOAT_EQ(resolve(tree, -gui::Layout("10%"), Slot::X), -40);
    // Combining two constants stays constant, so the result has a value without any widget to
    // resolve against.
    EXPECT_TRUE((gui::Layout(100) - gui::Layout(20)).isConstant());
    EXPECT_FLOAT_EQ((gui::Layout(100) - gui::Layout(20)).getValue(), 80);
}

TEST(Layout, ValuesFollowTheParentAndSiblings)
{
    Tree tree;
    // With width 50% = 200, x is 200 - 100 = 100 and y is Side's bottom edge, 20; the height is
    // 300 - 20 = 280.
    tree.widget->setPosition("parent.width / 2 - width / 2", "Side.bottom");
    tree.widget->setSize("50%", "100% - Side.height");
    EXPECT_EQ(tree.widget->getPosition(), sf::Vector2f(100, 20));
    EXPECT_EQ(tree.widget->getSize(), sf::Vector2f(200, 280));

    // No layout is set again: the values are worked out anew from the changed parent and sibling,
    // giving x = 400 - 200 = 200, y = 100 and height 600 - 100 = 500.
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
    // Borders of 2 on each side and padding of 8 across and 3 down leave 200 - 4 - 16 = 180 by 100
    // - 4 - 6 = 90, and the child starts at 2 + 8, 2 + 3.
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
    // With no parent the percentage resolves to 0, while the constant height is kept.
    EXPECT_EQ(loose->getSize(), sf::Vector2f(0, 30));
}

TEST(Layout, SelfReferenceDoesNotRecurseForever)
{
    Tree tree;
    // While a length is being worked out, a reference to itself reads 0, so width is 0 + 10 and
    // height is 0.
    tree.widget->setSize("width + 10", "height");
    EXPECT_EQ(tree.widget->getSize(), sf::Vector2f(10, 0));
}

// A group that counts how often its own size layouts are worked out.
class CountingGroup : public gui::Group
{
public:
    // Returns the derived pointer so the test can still read evaluations after adding it as a
    // widget.
    static std::shared_ptr<CountingGroup> create()
    {
        return std::shared_ptr<CountingGroup>(new CountingGroup());
    }

    // Mutable because computeLength, which bumps it, is const.
    mutable int evaluations = 0;

protected:
    float computeLength(gui::Axis axis) const override
    {
        ++evaluations;
        return gui::Group::computeLength(axis);
    }
};

// repeated("width", 3) gives "width + width + width"; any count below 2 gives the term alone.
std::string repeated(const std::string& term, int count)
{
    std::string text = term;
    for (int i = 1; i < count; ++i)
        text += " + " + term;
    return text;
}

TEST(Layout, SelfReferencesAreWorkedOutABoundedNumberOfTimes)
{
    // Position and size both refer to the widget's own width, many times over.
    for (const int terms : {1, 10, 800})
    {
        SCOPED_TRACE(terms);
        const auto root = gui::Group::create({400, 300});
        const auto widget = CountingGroup::create();
        root->add(widget);
        widget->setPosition(repeated("width", terms), 5);
        widget->setSize(repeated("width", terms) + " + 10", "height + 7");
        // Width is 10 by the self-reference rule, so x is terms times 10 (8000 for 800 terms) and
        // height is 0 + 7; the bound of 6 holds for every count, so repeated terms do not each
        // trigger an evaluation.
        EXPECT_EQ(widget->getAbsoluteRect(), sf::FloatRect(10.f * terms, 5, 10, 7));
        EXPECT_LE(widget->evaluations, 6);
    }

    // Widgets that refer to each other in a ring, each to the next one twice.
    const auto root = gui::Group::create({400, 300});
    std::vector<std::shared_ptr<CountingGroup>> ring;
    for (int i = 0; i < 16; ++i)
    {
        ring.push_back(CountingGroup::create());
        root->add(ring.back(), "W" + std::to_string(i));
    }
    for (int i = 0; i < 16; ++i)
    {
        const std::string next = "W" + std::to_string((i + 1) % 16) + ".width";
        ring[static_cast<std::size_t>(i)]->setSize(next + " + " + next + " + 1", 1);
    }
    // Each width is twice the next one's plus 1. Working out W0 walks to W15, whose reference back
    // to W0 reads 0, so W15 = 1, W14 = 3 and so on up to W0 = 2^16 - 1 = 65535; the bound of 6
    // shows the doubled references are not followed once per path.
    EXPECT_EQ(ring[0]->getSize().x, 65535);
    for (const auto& widget : ring)
        EXPECT_LE(widget->evaluations, 6);
}

TEST(Layout, NestingIsBoundedWithAClearError)
{
    // Builds depth copies of open, then "1", then depth copies of close; nested(2, "(", ")") is
    // "((1))".
    const auto nested = [](int depth, const std::string& open, const std::string& close)
    {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    // Exactly maxNesting levels are accepted, for brackets and for a run of unary minus signs
    // alike.
    EXPECT_FLOAT_EQ(gui::Layout(nested(gui::Layout::maxNesting, "(", ")")).getValue(), 1);
    EXPECT_FLOAT_EQ(gui::Layout(nested(gui::Layout::maxNesting, "-", "")).getValue(), 1);
    // One level too many, and far deeper brackets, minus signs and products, must all fail with
    // invalid_argument whose message names the limit.
    for (const std::string& deep : {nested(gui::Layout::maxNesting + 1, "(", ")"), nested(5000, "(", ")"),
                                    nested(50000, "- ", ""), nested(5000, "(width * ", ")")})
    {
        try
        {
            gui::Layout layout(deep);
            ADD_FAILURE() << deep.size() << " characters were accepted";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_NE(std::string(error.what()).find("nest more than 100 deep"), std::string::npos);
        }
    }
    // However long, a chain is no nesting.
    EXPECT_NO_THROW(gui::Layout(repeated("width", 100000)));
}

TEST(Layout, MalformedExpressionsThrowNamingTheText)
{
    // Each text breaks a different rule: two operators in a row, an unclosed bracket, an unknown
    // property, a unit suffix, an unknown character and two values with no operator; the message
    // must quote the text.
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
