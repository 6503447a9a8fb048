/*
 * Fills its whole area with the "Color" property, grey by default, keeping each side at least one
 * pixel.
 */
#include "gui/SeparatorLine.hpp"

#include "gui/RenderContext.hpp"

#include <algorithm>

namespace gui
{

SeparatorLine::SeparatorLine() : Widget("SeparatorLine")
{
}

SeparatorLine::Ptr SeparatorLine::create(const Layout2d& size)
{
    Ptr line(new SeparatorLine());
    line->setSize(size);
    return line;
}

void SeparatorLine::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    // A hairline still shows as one whole pixel.
    sf::FloatRect line = rect;
    line.height = std::max(1.f, line.height);
    line.width = std::max(1.f, line.width);
    context.fillRect(line, getRenderer()->getColor("Color", Color(128, 128, 128)));
}

} // namespace gui
