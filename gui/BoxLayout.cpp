#include "gui/BoxLayout.hpp"

namespace gui
{

sf::Vector2f BoxLayout::getInnerSize() const
{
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

} // namespace gui
