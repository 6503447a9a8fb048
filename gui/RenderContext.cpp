/*
 * Draws rectangles, frames, nine-part textures and single lines of text onto an SFML target,
 * snapping geometry to whole pixels and fading every colour by the current opacity. Clipping is a
 * stack of visible rectangles, and the top one is always applied as the target's view. The
 * constructor seeds the stack with the whole view, and popClip never removes that entry, so
 * clips_.back() is always valid. pushClip intersects each new area with the current top, so nested
 * clips can only shrink. A caller pops once for each push that returned true.
 */
#include "gui/RenderContext.hpp"

#include "gui/TextMetrics.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>
#include <cmath>

namespace gui
{

// Rounds the edges rather than position and size separately, so rectangles that touch before
// snapping still touch after. For example, left 0.4 with width 1.2 gives left 0 and right
// round(1.6) = 2, so the width is 2. A negative width comes out as 0.
sf::FloatRect snap(const sf::FloatRect& rect)
{
    const float left = std::round(rect.left);
    const float top = std::round(rect.top);
    const float right = std::round(rect.left + rect.width);
    const float bottom = std::round(rect.top + rect.height);
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

RenderContext::RenderContext(sf::RenderTarget& target, sf::Vector2f viewSize)
    : target_(target), viewSize_(viewSize)
{
    // This base entry stays for the context's whole life.
    clips_.push_back({0, 0, viewSize.x, viewSize.y});
    applyClip();
}

bool RenderContext::pushClip(const sf::FloatRect& area)
{
    sf::FloatRect visible;
    // A result under one pixel in either direction counts as invisible: nothing is pushed, and the
    // caller must not pop.
    if (!snap(area).intersects(clips_.back(), visible) || visible.width < 1 || visible.height < 1)
    {
        return false;
    }
    clips_.push_back(visible);
    applyClip();
    return true;
}

void RenderContext::popClip()
{
    // Pops beyond the base entry are ignored.
    if (clips_.size() > 1)
    {
        clips_.pop_back();
        applyClip();
    }
}

// A view showing exactly the clip area through a viewport of the same place
// cuts everything outside it, without touching OpenGL directly.
void RenderContext::applyClip()
{
    const sf::FloatRect& area = clips_.back();
    sf::View view(area);
    // The viewport is given in fractions of the view size. For example, area {100, 50, 200, 100}
    // in an 800x600 view gives {0.125, 0.083, 0.25, 0.167}, so the area maps pixel for pixel onto
    // itself.
    view.setViewport({area.left / viewSize_.x, area.top / viewSize_.y, area.width / viewSize_.x,
                      area.height / viewSize_.y});
    target_.setView(view);
}

Color RenderContext::fade(Color color) const
{
    // Opacity is clamped here as well, so a stray value cannot wrap alpha. For example, alpha 200
    // at opacity 0.5 becomes 100.
    color.a = static_cast<sf::Uint8>(std::lround(color.a * std::clamp(opacity_, 0.f, 1.f)));
    return color;
}

void RenderContext::fillRect(const sf::FloatRect& rect, Color color)
{
    const Color faded = fade(color);
    // Fully transparent fills are skipped before any shape is built.
    if (faded.a == 0)
    {
        return;
    }
    const sf::FloatRect r = snap(rect);
    if (r.width <= 0 || r.height <= 0)
    {
        return;
    }
    sf::RectangleShape shape({r.width, r.height});
    shape.setPosition(r.left, r.top);
    shape.setFillColor(faded);
    target_.draw(shape);
}

void RenderContext::drawBorders(const sf::FloatRect& rect, const Outline& borders, Color color)
{
    // Nothing is drawn when every side is zero.
    if (borders == Outline())
    {
        return;
    }
    const sf::FloatRect r = snap(rect);
    // The top and bottom strips span the full width, and the side strips fit between them, so the
    // corners are painted once and translucent colours do not double there. A side of width zero
    // is skipped by fillRect.
    fillRect({r.left, r.top, r.width, borders.top}, color);
    fillRect({r.left, r.top + r.height - borders.bottom, r.width, borders.bottom}, color);
    fillRect({r.left, r.top + borders.top, borders.left, r.height - borders.top - borders.bottom}, color);
    fillRect({r.left + r.width - borders.right, r.top + borders.top, borders.right,
              r.height - borders.top - borders.bottom},
             color);
}

void RenderContext::drawTexture(const Texture& texture, const sf::FloatRect& rect)
{
    const sf::Texture* data = texture.getData();
    // A missing or empty texture draws nothing; this also keeps the scale division below away from
    // zero.
    if (!data || data->getSize().x == 0 || data->getSize().y == 0)
    {
        return;
    }
    const sf::FloatRect r = snap(rect);
    const sf::Vector2f size(data->getSize());
    const UIntRect& middle = texture.getMiddleRect();
    const Color color = fade(Color::White);
    // Without a middle rectangle, the whole texture is stretched over the target with the sprite's
    // scale.
    if (middle.width == 0 || middle.height == 0)
    {
        sf::Sprite sprite(*data);
        sprite.setPosition(r.left, r.top);
        sprite.setScale(r.width / size.x, r.height / size.y);
        sprite.setColor(color);
        target_.draw(sprite);
        return;
    }
    // Nine parts: the corners keep their size, the edges stretch along
    // themselves and the middle both ways.
    const float sourceX[] = {0, static_cast<float>(middle.left),
                             static_cast<float>(middle.left + middle.width), size.x};
    const float sourceY[] = {0, static_cast<float>(middle.top),
                             static_cast<float>(middle.top + middle.height), size.y};
    // Corners are capped at half the target so opposite corners never overlap. For example, a
    // 10-pixel source corner in a target 12 wide becomes 6.
    const float left = std::min(sourceX[1], r.width / 2);
    const float right = std::min(size.x - sourceX[2], r.width / 2);
    const float top = std::min(sourceY[1], r.height / 2);
    const float bottom = std::min(size.y - sourceY[2], r.height / 2);
    // Four x edges and four y edges bound three columns and three rows; texture coordinates stay
    // in source pixels.
    const float targetX[] = {r.left, r.left + left, r.left + r.width - right, r.left + r.width};
    const float targetY[] = {r.top, r.top + top, r.top + r.height - bottom, r.top + r.height};
    sf::VertexArray parts(sf::Triangles);
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const sf::Vector2f corners[4][2] = {
                {{targetX[column], targetY[row]}, {sourceX[column], sourceY[row]}},
                {{targetX[column + 1], targetY[row]}, {sourceX[column + 1], sourceY[row]}},
                {{targetX[column + 1], targetY[row + 1]}, {sourceX[column + 1], sourceY[row + 1]}},
                {{targetX[column], targetY[row + 1]}, {sourceX[column], sourceY[row + 1]}},
            };
            // Two triangles per part (0-1-2 and 0-2-3) give 54 vertices, sent in a single draw
            // call.
            for (const int index : {0, 1, 2, 0, 2, 3})
            {
                parts.append(sf::Vertex(corners[index][0], color, corners[index][1]));
            }
        }
    }
    target_.draw(parts, sf::RenderStates(data));
}

void RenderContext::drawText(const sf::Font& font, unsigned int characterSize, const String& text,
                             sf::Vector2f position, Color color)
{
    const Color faded = fade(color);
    if (faded.a == 0 || text.empty())
    {
        return;
    }
    sf::Text drawable = makeText(font, characterSize, text);
    drawable.setFillColor(faded);
    // A whole-pixel position keeps the glyphs crisp.
    drawable.setPosition(std::round(position.x), std::round(position.y));
    target_.draw(drawable);
}

void RenderContext::drawTextLine(const sf::Font& font, unsigned int characterSize, const String& text,
                                 const sf::FloatRect& area, HorizontalAlignment alignment, Color color)
{
    const TextMetrics metrics = measureFont(font, characterSize);
    const float width = textWidth(font, characterSize, text);
    float left = area.left;
    // Left alignment keeps area.left. Text wider than the area starts left of it when centred or
    // right-aligned.
    if (alignment == HorizontalAlignment::Center)
        left += (area.width - width) / 2;
    else if (alignment == HorizontalAlignment::Right)
        left += area.width - width;
    // Puts the capitals' band in the middle of the area. For example, top 0, height 20, capHeight
    // 10 and capTop 4 give 0 + 5 - 4 = 1.
    const float top = area.top + (area.height - metrics.capHeight) / 2 - metrics.capTop;
    drawText(font, characterSize, text, {std::floor(left), std::floor(top)}, color);
}

void RenderContext::draw(const sf::Drawable& drawable, const sf::RenderStates& states)
{
    target_.draw(drawable, states);
}

} // namespace gui
