#pragma once

// What a widget draws with: the target, the clipping area and the opacity
// inherited from its containers. Coordinates are the GUI's pixels; rectangles
// are snapped to whole pixels so the pixel look stays crisp.

#include "gui/Basics.hpp"
#include "gui/Outline.hpp"
#include "gui/Texture.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <vector>

namespace gui
{

class RenderContext
{
public:
    RenderContext(sf::RenderTarget& target, sf::Vector2f viewSize);

    sf::RenderTarget& target() { return target_; }

    // Drawing is limited to the intersection of every pushed area. Returns
    // false (and pushes nothing) when nothing of `area` remains visible.
    bool pushClip(const sf::FloatRect& area);
    void popClip();
    const sf::FloatRect& clip() const { return clips_.back(); }

    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }

    Color fade(Color color) const;

    void fillRect(const sf::FloatRect& rect, Color color);
    // A frame of `borders` drawn inside `rect`.
    void drawBorders(const sf::FloatRect& rect, const Outline& borders, Color color);
    void drawTexture(const Texture& texture, const sf::FloatRect& rect);
    // One line; `position` is the line's top-left corner.
    void drawText(const sf::Font& font, unsigned int characterSize, const String& text, sf::Vector2f position,
                  Color color);
    // One line centred vertically on its capital letters in `area`.
    void drawTextLine(const sf::Font& font, unsigned int characterSize, const String& text,
                      const sf::FloatRect& area, HorizontalAlignment alignment, Color color);
    void draw(const sf::Drawable& drawable, const sf::RenderStates& states = sf::RenderStates::Default);

private:
    void applyClip();

    sf::RenderTarget& target_;
    sf::Vector2f viewSize_;
    std::vector<sf::FloatRect> clips_;
    float opacity_ = 1;
};

// The rectangle with its corners moved to whole pixels.
sf::FloatRect snap(const sf::FloatRect& rect);

} // namespace gui
