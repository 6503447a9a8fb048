#pragma once

// Positions and sizes that follow the widget tree: a number of pixels, a
// share of the parent's size, or an expression over the parent, the widget
// itself and its named siblings ("parent.width / 2 - width / 2").

#include <SFML/System/Vector2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace gui
{

class Widget;

enum class Axis
{
    X,
    Y
};

// A share of the parent's size on the layout's own axis: RelativeValue(0.5)
// is the same as "50%".
struct RelativeValue
{
    explicit RelativeValue(float ratio) : ratio(ratio) {}
    float ratio;
};

struct LayoutNode;

// One coordinate. Expressions are parsed once, when the layout is made, and
// evaluated whenever the value is needed, so they always see the current tree.
//
// Expression grammar: numbers ("12", "2.5"), percentages ("40%", of the
// parent's size on the same axis), `width` `height` `x` `y` `left` `top`
// `right` `bottom` of the widget itself, of `parent`, or of a sibling by name
// (`Name.height`), combined with + - * / and parentheses. An operator with
// nothing after it reads the missing operand as 0, and a division by 0 gives 0.
// A syntax error, or parentheses and signs nested deeper than maxNesting,
// throws std::invalid_argument naming the expression.
class Layout
{
public:
    static constexpr int maxNesting = 100;

    Layout();
    Layout(float value);
    Layout(double value) : Layout(static_cast<float>(value)) {}
    Layout(int value) : Layout(static_cast<float>(value)) {}
    Layout(unsigned int value) : Layout(static_cast<float>(value)) {}
    Layout(long value) : Layout(static_cast<float>(value)) {}
    Layout(unsigned long value) : Layout(static_cast<float>(value)) {}
    Layout(RelativeValue relative);
    Layout(const char* expression);
    Layout(const std::string& expression);

    // The value for `owner` placed in its parent, on `axis`.
    float evaluate(const Widget* owner, Axis axis) const;

    // The value where it does not depend on any widget: a constant layout's
    // number; relative parts and references count as 0.
    float getValue() const;

    bool isConstant() const;

    // A readable form of the expression, for diagnostics.
    std::string toString() const;

    friend Layout operator+(const Layout& left, const Layout& right);
    friend Layout operator-(const Layout& left, const Layout& right);
    friend Layout operator*(const Layout& left, const Layout& right);
    friend Layout operator/(const Layout& left, const Layout& right);
    friend Layout operator-(const Layout& value);

private:
    explicit Layout(std::shared_ptr<const LayoutNode> node);

    std::shared_ptr<const LayoutNode> node_;
};

// A position or a size: one layout per axis.
struct Layout2d
{
    Layout2d() = default;
    Layout2d(Layout x, Layout y) : x(std::move(x)), y(std::move(y)) {}
    Layout2d(sf::Vector2f value) : x(value.x), y(value.y) {}

    Layout x;
    Layout y;
};

// The same as the matching expression strings, for code that prefers them.
Layout bindWidth(std::string_view widgetName);
Layout bindHeight(std::string_view widgetName);

} // namespace gui
