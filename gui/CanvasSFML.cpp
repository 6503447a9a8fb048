/*
 * Backs a widget with an SFML render texture sized to the widget in whole pixels, forwards drawing
 * calls to it, and shows the result as a sprite in the widget's place. Every drawing call first
 * runs prepare, which creates the texture on first use and recreates it when the rounded size
 * changes. A recreated texture starts transparent, so earlier drawing is lost on a resize.
 */
#include "gui/CanvasSFML.hpp"

#include "gui/RenderContext.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cmath>

namespace gui
{

CanvasSFML::CanvasSFML() : Widget("CanvasSFML")
{
}

CanvasSFML::Ptr CanvasSFML::create(const Layout2d& size)
{
    Ptr canvas(new CanvasSFML());
    canvas->setSize(size);
    return canvas;
}

bool CanvasSFML::prepare()
{
    const sf::Vector2f size = getSize();
    // The size is rounded to whole pixels, with negative sizes treated as zero: 99.6 by 50.2
    // becomes 100 by 50.
    const sf::Vector2u pixels(static_cast<unsigned int>(std::lround(std::max(0.f, size.x))),
                              static_cast<unsigned int>(std::lround(std::max(0.f, size.y))));
    if (pixels.x == 0 || pixels.y == 0)
    {
        return false;
    }
    if (texture_ && texture_->getSize() == pixels)
    {
        return true;
    }
    auto texture = std::make_unique<sf::RenderTexture>();
    // If creation fails, the old texture, if any, is kept and the call reports false.
    if (!texture->create(pixels.x, pixels.y))
    {
        return false;
    }
    texture_ = std::move(texture);
    // A view set through setView carries over to the new texture; otherwise the new texture's
    // default view is used.
    if (!customView_)
    {
        view_ = texture_->getDefaultView();
    }
    texture_->setView(view_);
    texture_->clear(Color::Transparent);
    return true;
}

void CanvasSFML::clear(Color color)
{
    if (prepare())
    {
        texture_->clear(color);
    }
}

void CanvasSFML::draw(const sf::Drawable& drawable, const sf::RenderStates& states)
{
    if (prepare())
    {
        texture_->draw(drawable, states);
    }
}

void CanvasSFML::draw(const sf::Vertex* vertices, std::size_t count, sf::PrimitiveType type,
                      const sf::RenderStates& states)
{
    if (prepare())
    {
        texture_->draw(vertices, count, type, states);
    }
}

void CanvasSFML::display()
{
    if (prepare())
    {
        texture_->display();
    }
}

void CanvasSFML::setView(const sf::View& view)
{
    view_ = view;
    customView_ = true;
    if (texture_)
    {
        texture_->setView(view_);
    }
}

sf::View CanvasSFML::getDefaultView() const
{
    const sf::Vector2f size = getSize();
    // The view is built from the widget's unrounded size, so it can differ slightly from the
    // texture's own default view.
    return sf::View(sf::FloatRect(0, 0, size.x, size.y));
}

sf::RenderTexture* CanvasSFML::getRenderTexture()
{
    return prepare() ? texture_.get() : nullptr;
}

void CanvasSFML::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    // Nothing is shown until some drawing call has created the texture.
    if (!texture_)
    {
        return;
    }
    sf::Sprite sprite(texture_->getTexture());
    const sf::FloatRect snapped = snap(rect);
    sprite.setPosition(snapped.left, snapped.top);
    // The sprite's colour goes through context.fade, so the canvas is faded the same way as other
    // drawing.
    sprite.setColor(context.fade(Color::White));
    context.draw(sprite);
}

} // namespace gui
