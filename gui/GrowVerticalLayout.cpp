/*
 * Stacks visible children top to bottom at their own heights, with spaceBetweenWidgets between
 * them, and reports a height that sums them. Both methods walk the children in add order and skip
 * hidden ones, so each child's place and the layout's height agree.
 */
#include "gui/GrowVerticalLayout.hpp"

namespace gui
{

GrowVerticalLayout::Ptr GrowVerticalLayout::create(const Layout& width)
{
    Ptr layout(new GrowVerticalLayout());
    layout->setWidth(width);
    return layout;
}

GrowVerticalLayout::Ptr GrowVerticalLayout::create(const Layout2d& size)
{
    Ptr layout(new GrowVerticalLayout());
    layout->setSize(size);
    return layout;
}

std::optional<sf::FloatRect> GrowVerticalLayout::arrangeChild(const Widget& child) const
{
    const float space = spaceBetweenWidgets();
    const float width = getInnerSize().x;
    float top = 0;
    for (const Widget::Ptr& widget : getWidgets())
    {
        if (!widget->isVisible())
        {
            if (widget.get() == &child)
            {
                return sf::FloatRect();
            }
            continue;
        }
        const float height = ownLengthOf(*widget, Axis::Y);
        if (widget.get() == &child)
        {
            // Example: with space 5 and visible heights 20 then 30, the second child gets top 25.
            // A hidden child gets an empty rectangle.
            return sf::FloatRect(0, top, width, height);
        }
        top += height + space;
    }
    return std::nullopt;
}

float GrowVerticalLayout::computeLength(Axis axis) const
{
    if (axis == Axis::X)
    {
        return BoxLayout::computeLength(axis);
    }
    const Outline padding = getRenderer()->getPadding();
    const float space = spaceBetweenWidgets();
    // Padding counts once at each end and gaps only between visible children: heights 20 and 30,
    // space 5 and padding 4 and 4 give 63. The width comes from BoxLayout.
    float height = padding.top + padding.bottom;
    bool first = true;
    for (const Widget::Ptr& widget : getWidgets())
    {
        if (!widget->isVisible())
        {
            continue;
        }
        height += ownLengthOf(*widget, Axis::Y) + (first ? 0 : space);
        first = false;
    }
    return height;
}

} // namespace gui
