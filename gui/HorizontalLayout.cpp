#include "gui/HorizontalLayout.hpp"

#include <algorithm>

namespace gui
{

HorizontalLayout::Ptr HorizontalLayout::create(const Layout2d& size)
{
    Ptr layout(new HorizontalLayout());
    layout->setSize(size);
    return layout;
}

std::optional<sf::FloatRect> HorizontalLayout::arrangeChild(const Widget& child) const
{
    int count = 0;
    const int index = indexAmongVisible(child, count);
    if (index < 0)
    {
        return sf::FloatRect();
    }
    const sf::Vector2f inner = getInnerSize();
    const float space = spaceBetweenWidgets();
    const float width =
        std::max(0.f, (inner.x - space * static_cast<float>(count - 1)) / static_cast<float>(count));
    return sf::FloatRect(static_cast<float>(index) * (width + space), 0, width, inner.y);
}

} // namespace gui
