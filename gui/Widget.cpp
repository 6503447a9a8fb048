#include "gui/Widget.hpp"

#include "gui/Container.hpp"
#include "gui/Gui.hpp"
#include "gui/RenderContext.hpp"
#include "gui/Theme.hpp"

#include <cstdint>

namespace gui
{

Widget::Widget(std::string type) : type_(std::move(type)), renderer_(Theme::getDefault()->getRenderer(type_))
{
}

Widget::~Widget() = default;

void Widget::setPosition(const Layout2d& position)
{
    position_ = position;
    invalidateLayouts();
}

void Widget::setSize(const Layout2d& size)
{
    size_ = size;
    invalidateLayouts();
}

void Widget::setWidgetName(const String& name)
{
    name_ = name;
    invalidateLayouts();
}

void Widget::setVisible(bool visible)
{
    visible_ = visible;
    invalidateLayouts();
}

void Widget::setAutoLayout(AutoLayout layout)
{
    autoLayout_ = layout;
    invalidateLayouts();
}

namespace
{

// Resolved values are kept until anything that can move a widget changes: every
// such change advances the generation.
//
// A reference that reaches a value still being resolved reads 0 (a width that
// refers to its own width, or two widgets that refer to each other). What a value
// found through such a cut comes to depends on where the resolution started, so
// it is kept only until the outermost resolution ends: the pass. Within a pass
// every value is therefore worked out a bounded number of times, and resolving
// costs time in proportion to the size of the layouts, however often they refer
// to each other. A value asked for outside any resolution depends on the tree
// alone and is kept for the whole generation, cut or not.
std::uint64_t layoutGeneration = 1;
std::uint64_t currentPass = 0;
int openResolutions = 0;
// Counts the reads of values that were cut or found through a cut.
std::uint64_t cutReferences = 0;

// Marks a value as being resolved for as long as it lives.
class Resolving
{
public:
    explicit Resolving(bool& flag) : flag_(flag)
    {
        flag_ = true;
        if (openResolutions++ == 0)
        {
            ++currentPass;
        }
    }
    ~Resolving()
    {
        flag_ = false;
        --openResolutions;
    }
    Resolving(const Resolving&) = delete;
    Resolving& operator=(const Resolving&) = delete;

private:
    bool& flag_;
};

template <typename Memo, typename Compute> auto cached(Memo& memo, Compute&& compute) -> decltype(memo.value)
{
    if (memo.generation == layoutGeneration)
    {
        if (memo.pass == 0)
        {
            return memo.value;
        }
        if (memo.pass == currentPass && openResolutions > 0)
        {
            ++cutReferences;
            return memo.value;
        }
    }
    const bool outermost = openResolutions == 0;
    const std::uint64_t cutBefore = cutReferences;
    const std::uint64_t generationBefore = layoutGeneration;
    const auto result = compute();
    if (layoutGeneration == generationBefore)
    {
        memo.generation = layoutGeneration;
        memo.pass = outermost || cutReferences == cutBefore ? 0 : currentPass;
        memo.value = result;
    }
    return result;
}

} // namespace

void Widget::invalidateLayouts()
{
    ++layoutGeneration;
}

sf::Vector2f Widget::getPosition() const
{
    return cached(resolvedPosition_,
                  [this]() -> sf::Vector2f
                  {
                      if (parent_)
                      {
                          if (const auto arranged = parent_->arrangeChild(*this))
                          {
                              return {arranged->left, arranged->top};
                          }
                      }
                      if (resolvingPosition_)
                      {
                          ++cutReferences;
                          return {};
                      }
                      const Resolving resolving(resolvingPosition_);
                      return {position_.x.evaluate(this, Axis::X), position_.y.evaluate(this, Axis::Y)};
                  });
}

sf::Vector2f Widget::getSize() const
{
    return cached(resolvedSize_,
                  [this]() -> sf::Vector2f
                  {
                      if (parent_)
                      {
                          if (const auto arranged = parent_->arrangeChild(*this))
                          {
                              return {arranged->width, arranged->height};
                          }
                      }
                      return ownSize();
                  });
}

sf::Vector2f Widget::ownSize() const
{
    return {ownLength(Axis::X), ownLength(Axis::Y)};
}

// Each axis has its own guard, so a width may refer to the widget's own
// height ("a square as high as the row"), but a width cannot refer to itself.
float Widget::ownLength(Axis axis) const
{
    const int index = axis == Axis::X ? 0 : 1;
    return cached(resolvedLength_[index],
                  [this, axis, index]
                  {
                      if (resolvingLength_[index])
                      {
                          ++cutReferences;
                          return 0.f;
                      }
                      const Resolving resolving(resolvingLength_[index]);
                      return computeLength(axis);
                  });
}

float Widget::computeLength(Axis axis) const
{
    return axis == Axis::X ? size_.x.evaluate(this, Axis::X) : size_.y.evaluate(this, Axis::Y);
}

sf::Vector2f Widget::getAbsolutePosition() const
{
    return cached(resolvedAbsolutePosition_,
                  [this]
                  {
                      if (!parent_)
                      {
                          return getPosition();
                      }
                      return parent_->getAbsolutePosition() + parent_->getChildOffset() + getPosition();
                  });
}

sf::FloatRect Widget::getAbsoluteRect() const
{
    return {getAbsolutePosition(), getSize()};
}

void Widget::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
    {
        down_ = false;
    }
}

bool Widget::isEnabled() const
{
    return enabled_ && (!parent_ || parent_->isEnabled());
}

void Widget::setTextSize(unsigned int size)
{
    textSize_ = size;
}

unsigned int Widget::getTextSize() const
{
    if (textSize_ != 0)
    {
        return textSize_;
    }
    const Gui* gui = getGui();
    return gui ? gui->getTextSize() : fallbackTextSize;
}

void Widget::setFont(const Font& font)
{
    font_ = font;
    fontChanged();
}

Font Widget::getFont() const
{
    if (font_)
    {
        return font_;
    }
    if (parent_)
    {
        return parent_->getFont();
    }
    const Gui* gui = getGui();
    return gui ? gui->getFont() : Font();
}

Gui* Widget::getGui() const
{
    const Widget* top = this;
    while (top->parent_)
    {
        top = top->parent_;
    }
    return Gui::owning(*top);
}

void Widget::mousePressed(sf::Vector2f)
{
}

void Widget::mouseReleased(sf::Vector2f, bool)
{
}

void Widget::mouseDragged(sf::Vector2f)
{
}

void Widget::mouseMoved(sf::Vector2f)
{
}

bool Widget::mouseWheelScrolled(float, sf::Vector2f)
{
    return false;
}

void Widget::setMouseState(bool hovered, bool down)
{
    hovered_ = hovered;
    down_ = down;
}

std::string_view Widget::state() const
{
    if (!isEnabled())
        return "Disabled";
    if (down_ && hovered_)
        return "Down";
    if (hovered_)
        return "Hover";
    return "";
}

void Widget::drawWidget(RenderContext& context) const
{
    if (!visible_)
    {
        return;
    }
    const float inherited = context.opacity();
    context.setOpacity(inherited * renderer_.getOpacity());
    if (context.opacity() > 0)
    {
        draw(context, getAbsoluteRect());
    }
    context.setOpacity(inherited);
}

void Widget::fontChanged()
{
}

} // namespace gui
