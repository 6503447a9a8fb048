/*
 * Builds horizontal layouts with their size set at creation, and hands each child's placement to
 * equalShareOf along the X axis.
 */
#include "gui/HorizontalLayout.hpp"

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
    return equalShareOf(child, Axis::X);
}

} // namespace gui
