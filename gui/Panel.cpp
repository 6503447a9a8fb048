#include "gui/Panel.hpp"

#include "gui/RenderContext.hpp"

namespace gui
{

Panel::Panel(std::string type) : Group(std::move(type))
{
}

Panel::Ptr Panel::create(const Layout2d& size)
{
    Ptr panel(new Panel());
    panel->setSize(size);
    return panel;
}

sf::Vector2f Panel::getInnerSize() const
{
    const Outline borders = getRenderer()->getBorders();
    const Outline padding = getRenderer()->getPadding();
    const sf::FloatRect inner = padding.shrink(borders.shrink({{}, getSize()}));
    return {inner.width, inner.height};
}

sf::Vector2f Panel::innerOrigin() const
{
    const Outline borders = getRenderer()->getBorders();
    const Outline padding = getRenderer()->getPadding();
    return {borders.left + padding.left, borders.top + padding.top};
}

void Panel::drawBackground(RenderContext& context, const sf::FloatRect& rect) const
{
    const Renderer& renderer = *getRenderer();
    const Outline borders = renderer.getBorders();
    const sf::FloatRect inside = borders.shrink(rect);
    // A picture takes the place of the colour: a picture with transparent
    // parts (a check mark over a button) shows what lies below the panel.
    if (const Texture texture = renderer.getTextureBackground())
    {
        context.drawTexture(texture, inside);
    }
    else
    {
        context.fillRect(inside, renderer.getBackgroundColor());
    }
    context.drawBorders(rect, borders, renderer.getColor("BorderColor", Color::Black));
}

} // namespace gui
