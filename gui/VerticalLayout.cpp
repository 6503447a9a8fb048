#include "gui/VerticalLayout.hpp"

#include <algorithm>

namespace gui
{

VerticalLayout::Ptr VerticalLayout::create(const Layout2d& size)
{
    Ptr layout(new VerticalLayout());
    layout->setSize(size);
    return layout;
}

std::optional<sf::FloatRect> VerticalLayout::arrangeChild(const Widget& child) const
{
    int count = 0;
    const int index = indexAmongVisible(child, count);
    if (index < 0)
    {
        return sf::FloatRect();
    }
    const sf::Vector2f inner = getInnerSize();
    const float space = spaceBetweenWidgets();
    const float height =
        std::max(0.f, (inner.y - space * static_cast<float>(count - 1)) / static_cast<float>(count));
    return sf::FloatRect(0, static_cast<float>(index) * (height + space), inner.x, height);
}

} // namespace gui
