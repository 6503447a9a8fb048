/*
 * Creates vertical layouts of a given size and places each child with BoxLayout's equal share
 * along Y.
 */
#include "gui/VerticalLayout.hpp"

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
    return equalShareOf(child, Axis::Y);
}

} // namespace gui
