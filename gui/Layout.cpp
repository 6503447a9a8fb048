#include "gui/Layout.hpp"

#include "gui/Container.hpp"
#include "gui/Widget.hpp"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace gui
{

enum class Property
{
    Width,
    Height,
    Left,
    Top,
    Right,
    Bottom
};

enum class Target
{
    Self,
    Parent,
    Sibling
};

struct LayoutNode
{
    enum class Kind
    {
        Constant,
        Relative,
        Reference,
        Add,
        Subtract,
        Multiply,
        Divide,
        Negate
    };

    Kind kind = Kind::Constant;
    float value = 0;
    Target target = Target::Self;
    Property property = Property::Width;
    std::string name;
    std::shared_ptr<const LayoutNode> left;
    std::shared_ptr<const LayoutNode> right;
};

namespace
{

using NodePtr = std::shared_ptr<const LayoutNode>;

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

NodePtr combine(LayoutNode::Kind kind, NodePtr left, NodePtr right)
{
    // Folding constants keeps "100 - 20" a plain number, which callers can
    // read back without a widget.
    if (left->kind == LayoutNode::Kind::Constant && (!right || right->kind == LayoutNode::Kind::Constant))
    {
        const float a = left->value;
        const float b = right ? right->value : 0;
        switch (kind)
        {
        case LayoutNode::Kind::Add:
            return constant(a + b);
        case LayoutNode::Kind::Subtract:
            return constant(a - b);
        case LayoutNode::Kind::Multiply:
            return constant(a * b);
        case LayoutNode::Kind::Divide:
            return constant(b == 0 ? 0 : a / b);
        case LayoutNode::Kind::Negate:
            return constant(-a);
        default:
            break;
        }
    }
    auto node = std::make_shared<LayoutNode>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

class Parser
{
public:
    explicit Parser(std::string_view text) : text_(text) {}

    NodePtr parse()
    {
        skipSpace();
        if (atEnd())
        {
            return constant(0);
        }
        NodePtr node = parseSum();
        skipSpace();
        if (!atEnd())
        {
            fail(fmt::format("unexpected '{}'", text_[pos_]));
        }
        return node;
    }

private:
    NodePtr parseSum()
    {
        NodePtr node = parseProduct();
        for (;;)
        {
            skipSpace();
            if (accept('+'))
            {
                node = combine(LayoutNode::Kind::Add, node, parseOperand());
            }
            else if (accept('-'))
            {
                node = combine(LayoutNode::Kind::Subtract, node, parseOperand());
            }
            else
            {
                return node;
            }
        }
    }

    // The right side of a binary operator: missing at the end reads as 0.
    NodePtr parseOperand()
    {
        skipSpace();
        if (atEnd())
        {
            return constant(0);
        }
        return parseProduct();
    }

    NodePtr parseProduct()
    {
        NodePtr node = parseFactor();
        for (;;)
        {
            skipSpace();
            if (accept('*'))
            {
                skipSpace();
                node = combine(LayoutNode::Kind::Multiply, node, atEnd() ? constant(0) : parseFactor());
            }
            else if (accept('/'))
            {
                skipSpace();
                node = combine(LayoutNode::Kind::Divide, node, atEnd() ? constant(0) : parseFactor());
            }
            else
            {
                return node;
            }
        }
    }

    NodePtr parseFactor()
    {
        skipSpace();
        if (atEnd())
        {
            fail("missing value");
        }
        if (accept('-'))
        {
            return combine(LayoutNode::Kind::Negate, parseFactor(), nullptr);
        }
        if (accept('+'))
        {
            return parseFactor();
        }
        if (accept('('))
        {
            NodePtr node = parseSum();
            skipSpace();
            if (!accept(')'))
            {
                fail("missing ')'");
            }
            return node;
        }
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
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
        if (error != std::errc())
        {
            fail("bad number");
        }
        pos_ += static_cast<std::size_t>(end - begin);
        skipSpace();
        if (accept('%'))
        {
            return relative(value / 100.f);
        }
        return constant(value);
    }

    NodePtr parseReference()
    {
        const std::size_t start = pos_;
        while (!atEnd() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' ||
                            text_[pos_] == '.'))
        {
            ++pos_;
        }
        const std::string_view word = text_.substr(start, pos_ - start);
        const std::size_t dot = word.rfind('.');
        const std::string_view owner =
            dot == std::string_view::npos ? std::string_view() : word.substr(0, dot);
        const std::string_view member = dot == std::string_view::npos ? word : word.substr(dot + 1);

        auto node = std::make_shared<LayoutNode>();
        node->kind = LayoutNode::Kind::Reference;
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
        throw std::invalid_argument(
            fmt::format("Invalid layout expression '{}' at column {}: {}", text_, pos_ + 1, reason));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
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
        return widget.getPosition().x + widget.getSize().x;
    case Property::Bottom:
        return widget.getPosition().y + widget.getSize().y;
    }
    return 0;
}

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
                return propertyOf(*parent, node.property);
            }
        }
        // A sibling that is not there (yet) counts as nothing.
        const Widget* sibling = parent->findChild(node.name);
        return sibling ? propertyOf(*sibling, node.property) : 0;
    }
    case LayoutNode::Kind::Add:
        return evaluateNode(*node.left, owner, axis) + evaluateNode(*node.right, owner, axis);
    case LayoutNode::Kind::Subtract:
        return evaluateNode(*node.left, owner, axis) - evaluateNode(*node.right, owner, axis);
    case LayoutNode::Kind::Multiply:
        return evaluateNode(*node.left, owner, axis) * evaluateNode(*node.right, owner, axis);
    case LayoutNode::Kind::Divide:
    {
        const float divisor = evaluateNode(*node.right, owner, axis);
        return divisor == 0 ? 0 : evaluateNode(*node.left, owner, axis) / divisor;
    }
    case LayoutNode::Kind::Negate:
        return -evaluateNode(*node.left, owner, axis);
    }
    return 0;
}

std::string nodeText(const LayoutNode& node)
{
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
    case LayoutNode::Kind::Add:
        return fmt::format("({} + {})", nodeText(*node.left), nodeText(*node.right));
    case LayoutNode::Kind::Subtract:
        return fmt::format("({} - {})", nodeText(*node.left), nodeText(*node.right));
    case LayoutNode::Kind::Multiply:
        return fmt::format("({} * {})", nodeText(*node.left), nodeText(*node.right));
    case LayoutNode::Kind::Divide:
        return fmt::format("({} / {})", nodeText(*node.left), nodeText(*node.right));
    case LayoutNode::Kind::Negate:
        return fmt::format("-{}", nodeText(*node.left));
    }
    return {};
}

} // namespace

Layout::Layout() : node_(constant(0))
{
}

Layout::Layout(float value) : node_(constant(value))
{
}

Layout::Layout(RelativeValue value) : node_(relative(value.ratio))
{
}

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
    return evaluateNode(*node_, nullptr, Axis::X);
}

bool Layout::isConstant() const
{
    return node_->kind == LayoutNode::Kind::Constant;
}

std::string Layout::toString() const
{
    return nodeText(*node_);
}

Layout operator+(const Layout& left, const Layout& right)
{
    return Layout(combine(LayoutNode::Kind::Add, left.node_, right.node_));
}

Layout operator-(const Layout& left, const Layout& right)
{
    return Layout(combine(LayoutNode::Kind::Subtract, left.node_, right.node_));
}

Layout operator*(const Layout& left, const Layout& right)
{
    return Layout(combine(LayoutNode::Kind::Multiply, left.node_, right.node_));
}

Layout operator/(const Layout& left, const Layout& right)
{
    return Layout(combine(LayoutNode::Kind::Divide, left.node_, right.node_));
}

Layout operator-(const Layout& value)
{
    return Layout(combine(LayoutNode::Kind::Negate, value.node_, nullptr));
}

Layout bindWidth(std::string_view widgetName)
{
    return Layout(fmt::format("{}.width", widgetName));
}

Layout bindHeight(std::string_view widgetName)
{
    return Layout(fmt::format("{}.height", widgetName));
}

} // namespace gui
