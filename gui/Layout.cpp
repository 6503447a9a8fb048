/*
 * Parses layout expressions into trees of immutable LayoutNode, then evaluates a tree against a
 * widget's current parent, own geometry and named siblings each time a value is asked for. Parser
 * builds Sum and Product chains through chain and negate, which fold all-constant parts into plain
 * numbers. The arithmetic operators use the same helpers through extend, so a layout built in code
 * has the same shape as one parsed from text. Nodes are held through shared_ptr to const, so
 * layouts share subtrees instead of copying them. evaluateNode walks a tree using apply for each
 * step, and nodeText writes it back fully parenthesised.
 */
#include "gui/Layout.hpp"

#include "gui/Container.hpp"
#include "gui/Widget.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace gui
{

// The order must match the names table in nodeText, which indexes it by enum value.
enum class Property
{
    Width,
    Height,
    Left,
    Top,
    Right,
    Bottom
};

// A Sibling is looked up by name each time the layout is evaluated, not when it is parsed.
enum class Target
{
    Self,
    Parent,
    Sibling
};

// Which fields count depends on kind: value for Constant and Relative (a ratio, 0.5 for 50%),
// target, property and name for Reference, and operands for Sum, Product and Negate.
struct LayoutNode
{
    enum class Kind
    {
        Constant,
        Relative,
        Reference,
        Sum,     // operands added, or subtracted where inverse
        Product, // operands multiplied, or divided where inverse
        Negate   // of its one operand
    };

    struct Operand
    {
        std::shared_ptr<const LayoutNode> node;
        bool inverse = false;
    };

    Kind kind = Kind::Constant;
    float value = 0;
    Target target = Target::Self;
    Property property = Property::Width;
    std::string name;
    // A chain of terms is one node, so a long expression is a wide tree, never a
    // deep one: only parentheses and signs nest.
    std::vector<Operand> operands;
};

namespace
{

using NodePtr = std::shared_ptr<const LayoutNode>;
using Operand = LayoutNode::Operand;

// The default kind is Constant, so only the value needs setting.
NodePtr constant(float value)
{
    auto node = std::make_shared<LayoutNode>();
    node->value = value;
    return node;
}

NodePtr relative(float ratio)
{
    auto node = std::make_shared<LayoutNode>();
    node->kind = LayoutNode::Kind::Relative;
    node->value = ratio;
    return node;
}

bool isConstant(const NodePtr& node)
{
    return node->kind == LayoutNode::Kind::Constant;
}

// One step of a chain, left to right. Dividing by zero gives 0, not infinity.
float apply(LayoutNode::Kind kind, float value, const Operand& operand, float operandValue)
{
    // Example: Sum with inverse gives 10 - 4 = 6; Product with inverse gives 10 / 4 = 2.5, and 10
    // / 0 gives 0.
    if (kind == LayoutNode::Kind::Sum)
        return operand.inverse ? value - operandValue : value + operandValue;
    if (!operand.inverse)
        return value * operandValue;
    return operandValue == 0 ? 0 : value / operandValue;
}

// A sum or a product of the operands; the first operand is never inverse.
NodePtr chain(LayoutNode::Kind kind, std::vector<Operand> operands)
{
    // A lone operand is returned unwrapped, so every Sum or Product node holds at least two
    // operands.
    if (operands.size() == 1)
        return std::move(operands.front().node);
    // Folding constants keeps "100 - 20" a plain number, which callers can read
    // back without a widget.
    if (std::all_of(operands.begin(), operands.end(),
                    [](const Operand& operand) { return isConstant(operand.node); }))
    {
        // Example: "100 - 20 * 2" folds the product to 40 first, then the sum to 60. Folding
        // happens only when every operand is constant, so in "width + 5 + 3" the 5 and 3 stay
        // separate.
        float value = operands.front().node->value;
        for (auto it = operands.begin() + 1; it != operands.end(); ++it)
            value = apply(kind, value, *it, it->node->value);
        return constant(value);
    }
    auto node = std::make_shared<LayoutNode>();
    node->kind = kind;
    node->operands = std::move(operands);
    return node;
}

// `left` with one more operand; a chain of the same kind grows instead of nesting.
NodePtr extend(LayoutNode::Kind kind, const NodePtr& left, NodePtr right, bool inverse)
{
    std::vector<Operand> operands;
    // Example: (a + b) + c copies a and b with their inverse flags and appends c, giving one Sum
    // of three; a Product on the left of a Sum is kept whole as one operand.
    if (left->kind == kind)
        operands = left->operands;
    else
        operands.push_back({left, false});
    operands.push_back({std::move(right), inverse});
    return chain(kind, std::move(operands));
}

NodePtr negate(NodePtr operand)
{
    // Constants are folded here too, so "--5" parses to the plain number 5.
    if (isConstant(operand))
        return constant(-operand->value);
    auto node = std::make_shared<LayoutNode>();
    node->kind = LayoutNode::Kind::Negate;
    node->operands.push_back({std::move(operand), false});
    return node;
}

// Recursive descent: parseSum calls parseProduct, which calls parseFactor, so * and / bind tighter
// than + and -, and both read left to right. Only a string_view is kept, so the text must outlive
// the parser; each Layout constructor parses within its own initializer.
class Parser
{
public:
    explicit Parser(std::string_view text) : text_(text) {}

    NodePtr parse()
    {
        // An empty or all-space expression is the constant 0.
        skipSpace();
        if (atEnd())
        {
            return constant(0);
        }
        NodePtr node = parseSum();
        skipSpace();
        // Example: "10 20" reads 10, then stops at the '2' and fails at column 4.
        if (!atEnd())
        {
            fail(fmt::format("unexpected '{}'", text_[pos_]));
        }
        return node;
    }

private:
    // Parentheses and signs are read by recursion; the limit keeps a hostile
    // expression from exhausting the stack.
    class Nesting
    {
    public:
        // Each sign or opening parenthesis being read holds one level; with maxNesting 100, the
        // 101st nested level fails.
        explicit Nesting(Parser& parser) : parser_(parser)
        {
            if (++parser_.depth_ > Layout::maxNesting)
            {
                parser_.fail(fmt::format("parentheses and signs nest more than {} deep", Layout::maxNesting));
            }
        }
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    NodePtr parseSum()
    {
        // Example: "a - b - c" becomes one Sum of a, b (inverse) and c (inverse), evaluated left
        // to right as (a - b) - c.
        std::vector<Operand> terms{{parseProduct(), false}};
        for (;;)
        {
            skipSpace();
            if (accept('+'))
            {
                terms.push_back({parseOperand(), false});
            }
            else if (accept('-'))
            {
                terms.push_back({parseOperand(), true});
            }
            else
            {
                return chain(LayoutNode::Kind::Sum, std::move(terms));
            }
        }
    }

    // The right side of a binary operator: missing at the end reads as 0.
    NodePtr parseOperand()
    {
        skipSpace();
        if (atEnd())
        {
            // Example: "5 +" reads as 5 + 0 and folds to 5, while "5 + )" still fails in
            // parseFactor.
            return constant(0);
        }
        return parseProduct();
    }

    NodePtr parseProduct()
    {
        std::vector<Operand> factors{{parseFactor(), false}};
        for (;;)
        {
            skipSpace();
            if (accept('*'))
            {
                skipSpace();
                // At the end the factor is 0, so "5 *" gives 0 and "5 /" divides by 0, which also
                // gives 0.
                factors.push_back({atEnd() ? constant(0) : parseFactor(), false});
            }
            else if (accept('/'))
            {
                skipSpace();
                factors.push_back({atEnd() ? constant(0) : parseFactor(), true});
            }
            else
            {
                return chain(LayoutNode::Kind::Product, std::move(factors));
            }
        }
    }

    NodePtr parseFactor()
    {
        skipSpace();
        if (atEnd())
        {
            // Reached when an expression ends on a sign or an opening parenthesis, such as "-" or
            // "(".
            fail("missing value");
        }
        if (accept('-'))
        {
            const Nesting nesting(*this);
            // A sign binds tighter than * and /, so "-a * b" is (-a) * b.
            return negate(parseFactor());
        }
        if (accept('+'))
        {
            const Nesting nesting(*this);
            return parseFactor();
        }
        if (accept('('))
        {
            const Nesting nesting(*this);
            NodePtr node = parseSum();
            skipSpace();
            if (!accept(')'))
            {
                fail("missing ')'");
            }
            return node;
        }
        // Safe to index: atEnd was checked above and the accepts only move past characters they
        // matched.
        const char c = text_[pos_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
        {
            return parseNumber();
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
        {
            return parseReference();
        }
        fail(fmt::format("unexpected '{}'", c));
    }

    NodePtr parseNumber()
    {
        float value = 0;
        const char* begin = text_.data() + pos_;
        // The sign is never part of the number here; parseFactor reads it and wraps the result
        // with negate.
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
        if (error != std::errc())
        {
            fail("bad number");
        }
        pos_ += static_cast<std::size_t>(end - begin);
        skipSpace();
        // Spaces may come before the percent sign, so "50 %" is the same as "50%", a ratio of 0.5.
        if (accept('%'))
        {
            return relative(value / 100.f);
        }
        return constant(value);
    }

    NodePtr parseReference()
    {
        const std::size_t start = pos_;
        // The word takes in dots, and a word cannot start with a digit, since parseFactor sends
        // those to parseNumber.
        while (!atEnd() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' ||
                            text_[pos_] == '.'))
        {
            ++pos_;
        }
        const std::string_view word = text_.substr(start, pos_ - start);
        // Split at the last dot: "a.b.width" gives owner "a.b" and member "width"; "Name." leaves
        // an empty member, which propertyNamed rejects.
        const std::size_t dot = word.rfind('.');
        const std::string_view owner =
            dot == std::string_view::npos ? std::string_view() : word.substr(0, dot);
        const std::string_view member = dot == std::string_view::npos ? word : word.substr(dot + 1);

        auto node = std::make_shared<LayoutNode>();
        node->kind = LayoutNode::Kind::Reference;
        // A bare "parent" has no dot, so it is read as a property of the widget itself and fails
        // as unknown.
        node->property = propertyNamed(member);
        if (owner.empty())
        {
            node->target = Target::Self;
        }
        else if (owner == "parent")
        {
            node->target = Target::Parent;
        }
        else
        {
            node->target = Target::Sibling;
            node->name = std::string(owner);
        }
        return node;
    }

    Property propertyNamed(std::string_view member)
    {
        // Matching is case sensitive: "Width" is an unknown property.
        if (member == "width" || member == "w")
            return Property::Width;
        if (member == "height" || member == "h")
            return Property::Height;
        if (member == "x" || member == "left")
            return Property::Left;
        if (member == "y" || member == "top")
            return Property::Top;
        if (member == "right")
            return Property::Right;
        if (member == "bottom")
            return Property::Bottom;
        fail(fmt::format("unknown property '{}'", member));
    }

    bool accept(char c)
    {
        if (!atEnd() && text_[pos_] == c)
        {
            ++pos_;
            return true;
        }
        return false;
    }

    void skipSpace()
    {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(text_[pos_])))
        {
            ++pos_;
        }
    }

    bool atEnd() const { return pos_ >= text_.size(); }

    [[noreturn]] void fail(const std::string& reason) const
    {
        // A runaway expression is named by its start; the column tells the rest.
        constexpr std::size_t shownLength = 80;
        // Example: a 100-character expression is shown as its first 77 characters plus "...", 80
        // in all. The column is pos_ + 1, counted from 1.
        const std::string shown = text_.size() <= shownLength
                                      ? std::string(text_)
                                      : std::string(text_.substr(0, shownLength - 3)) + "...";
        throw std::invalid_argument(
            fmt::format("Invalid layout expression '{}' at column {}: {}", shown, pos_ + 1, reason));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

float propertyOf(const Widget& widget, Property property)
{
    switch (property)
    {
    case Property::Width:
        return widget.getSize().x;
    case Property::Height:
        return widget.getSize().y;
    case Property::Left:
        return widget.getPosition().x;
    case Property::Top:
        return widget.getPosition().y;
    case Property::Right:
        // Right and bottom are position plus full size, both as the widget reports them.
        return widget.getPosition().x + widget.getSize().x;
    case Property::Bottom:
        return widget.getPosition().y + widget.getSize().y;
    }
    return 0;
}

// With a null owner, relative parts and references give 0, which getValue relies on. Only Relative
// reads the axis; a reference reads its named property on either axis.
float evaluateNode(const LayoutNode& node, const Widget* owner, Axis axis)
{
    switch (node.kind)
    {
    case LayoutNode::Kind::Constant:
        return node.value;
    case LayoutNode::Kind::Relative:
    {
        const Container* parent = owner ? owner->getParent() : nullptr;
        if (!parent)
        {
            return 0;
        }
        const sf::Vector2f inner = parent->getInnerSize();
        // Example: "50%" for a child whose parent's inner width is 300, on Axis::X, gives 150.
        return node.value * (axis == Axis::X ? inner.x : inner.y);
    }
    case LayoutNode::Kind::Reference:
    {
        if (!owner)
        {
            return 0;
        }
        if (node.target == Target::Self)
        {
            return propertyOf(*owner, node.property);
        }
        const Container* parent = owner->getParent();
        if (!parent)
        {
            return 0;
        }
        if (node.target == Target::Parent)
        {
            // A child sees its parent from inside: the size is the area the
            // children share, the position is the parent's own.
            const sf::Vector2f inner = parent->getInnerSize();
            switch (node.property)
            {
            case Property::Width:
                return inner.x;
            case Property::Height:
                return inner.y;
            default:
                // Parent positions, right and bottom come from the parent itself, so parent.right
                // is its left plus its full outer width, not its inner width.
                return propertyOf(*parent, node.property);
            }
        }
        // A sibling that is not there (yet) counts as nothing.
        const Widget* sibling = parent->findChild(node.name);
        return sibling ? propertyOf(*sibling, node.property) : 0;
    }
    case LayoutNode::Kind::Sum:
    case LayoutNode::Kind::Product:
    {
        // chain never builds a Sum or Product with fewer than two operands, so front() always
        // exists.
        float value = evaluateNode(*node.operands.front().node, owner, axis);
        for (auto it = node.operands.begin() + 1; it != node.operands.end(); ++it)
            value = apply(node.kind, value, *it, evaluateNode(*it->node, owner, axis));
        return value;
    }
    case LayoutNode::Kind::Negate:
        return -evaluateNode(*node.operands.front().node, owner, axis);
    }
    return 0;
}

std::string nodeText(const LayoutNode& node)
{
    // Example: "parent.width / 2 - width / 2" prints as "((parent.width / 2) - (width / 2))", and
    // RelativeValue(0.5) as "50%".
    static constexpr const char* properties[] = {"width", "height", "left", "top", "right", "bottom"};
    switch (node.kind)
    {
    case LayoutNode::Kind::Constant:
        return fmt::format("{}", node.value);
    case LayoutNode::Kind::Relative:
        return fmt::format("{}%", node.value * 100);
    case LayoutNode::Kind::Reference:
    {
        const char* property = properties[static_cast<int>(node.property)];
        switch (node.target)
        {
        case Target::Self:
            return property;
        case Target::Parent:
            return fmt::format("parent.{}", property);
        case Target::Sibling:
            return fmt::format("{}.{}", node.name, property);
        }
        return property;
    }
    case LayoutNode::Kind::Sum:
    case LayoutNode::Kind::Product:
    {
        const bool sum = node.kind == LayoutNode::Kind::Sum;
        std::string text = "(" + nodeText(*node.operands.front().node);
        for (auto it = node.operands.begin() + 1; it != node.operands.end(); ++it)
        {
            const char symbol = sum ? (it->inverse ? '-' : '+') : (it->inverse ? '/' : '*');
            text += fmt::format(" {} {}", symbol, nodeText(*it->node));
        }
        return text + ")";
    }
    case LayoutNode::Kind::Negate:
        return fmt::format("-{}", nodeText(*node.operands.front().node));
    }
    return {};
}

} // namespace

// Every constructor shown leaves node_ pointing at a node, so the member functions dereference it
// without a check.
Layout::Layout() : node_(constant(0))
{
}

Layout::Layout(float value) : node_(constant(value))
{
}

Layout::Layout(RelativeValue value) : node_(relative(value.ratio))
{
}

// Throws std::invalid_argument when the text does not parse; the parser reads the text only while
// the constructor runs.
Layout::Layout(const char* expression) : node_(Parser(expression).parse())
{
}

Layout::Layout(const std::string& expression) : node_(Parser(expression).parse())
{
}

Layout::Layout(std::shared_ptr<const LayoutNode> node) : node_(std::move(node))
{
}

float Layout::evaluate(const Widget* owner, Axis axis) const
{
    return evaluateNode(*node_, owner, axis);
}

float Layout::getValue() const
{
    // A null owner makes relative parts and references count as 0.
    return evaluateNode(*node_, nullptr, Axis::X);
}

bool Layout::isConstant() const
{
    // True for folded expressions such as "100 - 20", false for anything that holds a percentage
    // or a reference.
    return node_->kind == LayoutNode::Kind::Constant;
}

std::string Layout::toString() const
{
    return nodeText(*node_);
}

Layout operator+(const Layout& left, const Layout& right)
{
    // Example: Layout(10) + Layout(5) folds to the constant 15, while Layout("width") + 5 + 3
    // grows into one Sum of three operands.
    return Layout(extend(LayoutNode::Kind::Sum, left.node_, right.node_, false));
}

Layout operator-(const Layout& left, const Layout& right)
{
    return Layout(extend(LayoutNode::Kind::Sum, left.node_, right.node_, true));
}

Layout operator*(const Layout& left, const Layout& right)
{
    return Layout(extend(LayoutNode::Kind::Product, left.node_, right.node_, false));
}

Layout operator/(const Layout& left, const Layout& right)
{
    return Layout(extend(LayoutNode::Kind::Product, left.node_, right.node_, true));
}

Layout operator-(const Layout& value)
{
    return Layout(negate(value.node_));
}

Layout bindWidth(std::string_view widgetName)
{
    // The name goes through the parser, so a name that does not read as one word, such as one with
    // a space, throws std::invalid_argument.
    return Layout(fmt::format("{}.width", widgetName));
}

Layout bindHeight(std::string_view widgetName)
{
    return Layout(fmt::format("{}.height", widgetName));
}

} // namespace gui
