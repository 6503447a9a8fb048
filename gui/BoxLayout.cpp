/*
 * Computes the padded inner area of a box layout and gives each visible child an equal slice of it
 * along one axis. Hidden children are skipped when counting.
 */
#include "gui/BoxLayout.hpp"

#include <algorithm>

namespace gui
{

sf::Vector2f BoxLayout::getInnerSize() const
{
    // Padding is cut from a rect at the origin with the full size, so only the remaining width and
    // height matter.
    const sf::FloatRect inner = getRenderer()->getPadding().shrink({{}, getSize()});
    return {inner.width, inner.height};
}

sf::Vector2f BoxLayout::innerOrigin() const
{
    const Outline padding = getRenderer()->getPadding();
    return {padding.left, padding.top};
}

int BoxLayout::indexAmongVisible(const Widget& child, int& count) const
{
    // The loop always runs to the end so that count holds every visible child, even after the
    // child is found.
    int index = -1;
    count = 0;
    for (const Widget::Ptr& widget : getWidgets())
    {
        if (!widget->isVisible())
        {
            continue;
        }
        if (widget.get() == &child)
        {
            index = count;
        }
        ++count;
    }
    return index;
}

sf::FloatRect BoxLayout::equalShareOf(const Widget& child, Axis axis) const
{
    int count = 0;
    const int index = indexAmongVisible(child, count);
    if (index < 0)
    {
        return sf::FloatRect();
    }
    const sf::Vector2f inner = getInnerSize();
    const float space = spaceBetweenWidgets();
    const float along = axis == Axis::X ? inner.x : inner.y;
    // For example, an inner length of 300, spacing of 10 and three visible children give a share
    // of (300 − 20) / 3 ≈ 93.3. The third child then starts at 2 × 103.3 ≈ 206.7 and ends at 300.
    // The share clamps to zero when the spacing alone exceeds the length.
    const float share =
        std::max(0.f, (along - space * static_cast<float>(count - 1)) / static_cast<float>(count));
    const float offset = static_cast<float>(index) * (share + space);
    return axis == Axis::X ? sf::FloatRect(offset, 0, share, inner.y)
                           : sf::FloatRect(0, offset, inner.x, share);
}

} // namespace gui
