#pragma once

// A widget to draw on with SFML: a render texture as big as the widget, shown
// in its place. Draw, then display(); the picture stays until drawn over.
// The texture follows the widget's size (and keeps the view) when that changes.

#include "gui/Widget.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include <memory>

namespace gui
{

class CanvasSFML : public Widget
{
public:
    using Ptr = std::shared_ptr<CanvasSFML>;

    static Ptr create(const Layout2d& size = {"100%", "100%"});

    void clear(Color color = Color::Black);
    void draw(const sf::Drawable& drawable, const sf::RenderStates& states = sf::RenderStates::Default);
    void draw(const sf::Vertex* vertices, std::size_t count, sf::PrimitiveType type,
              const sf::RenderStates& states = sf::RenderStates::Default);
    void display();

    void setView(const sf::View& view);
    const sf::View& getView() const { return view_; }
    sf::View getDefaultView() const;

    // Null while the widget has no area.
    sf::RenderTexture* getRenderTexture();

protected:
    CanvasSFML();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;

private:
    // Makes the texture match the widget's current size; false when it has none.
    bool prepare();

    std::unique_ptr<sf::RenderTexture> texture_;
    sf::View view_;
    bool customView_ = false;
};

} // namespace gui
