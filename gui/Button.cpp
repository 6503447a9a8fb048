/*
 * Draws a push button as an optional drop shadow, a bordered body and a centred caption, and turns
 * a mouse release over it into its press and click signals. Colours are read from the renderer for
 * the widget's current state, so "Down" both recolours the body and sinks it onto its shadow.
 */
#include "gui/Button.hpp"

#include "gui/RenderContext.hpp"

#include <algorithm>

namespace gui
{

Button::Button() : Widget("Button")
{
}

Button::Ptr Button::create(const String& text)
{
    Ptr button(new Button());
    button->setText(text);
    return button;
}

void Button::mouseReleased(sf::Vector2f, bool onWidget)
{
    // A release that ends outside the button emits nothing, so dragging off it cancels the click.
    if (!onWidget)
    {
        return;
    }
    // The handlers may tear down the whole tree; this keeps the button alive
    // until both signals are done.
    const Widget::Ptr keepAlive = shared_from_this();
    onPress.emit();
    onClick.emit();
}

void Button::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    const Renderer& renderer = *getRenderer();
    const std::string_view current = state();
    // The shadow never takes more than a quarter of the height: a 40-pixel button with
    // ShadowOffset 6 keeps 6, while a 16-pixel one gets 4.
    const float shadow = std::min(renderer.getNumber("ShadowOffset", 0), rect.height / 4);
    const bool sunk = current == "Down";

    sf::FloatRect body(rect.left, rect.top, rect.width, rect.height - shadow);
    if (shadow > 0)
    {
        // The shadow is drawn first, shifted down by its own size, so the body covers all but its
        // bottom strip; when held, the body moves down onto it.
        context.fillRect({rect.left, rect.top + shadow, rect.width, rect.height - shadow},
                         renderer.getColor("ShadowColor", Color::Transparent));
        if (sunk)
        {
            body.top += shadow;
        }
    }
    const Outline borders = renderer.getBorders();
    context.fillRect(borders.shrink(body), renderer.getColor("BackgroundColor", current, Color(48, 48, 48)));
    context.drawBorders(body, borders, renderer.getColor("BorderColor", current, Color::White));

    const Font font = getFont();
    if (font && !text_.empty())
    {
        // The caption is laid out within the padding but clipped to the area inside the borders.
        // When the clip cannot be pushed, the text is skipped.
        const sf::FloatRect area = renderer.getPadding().shrink(borders.shrink(body));
        if (context.pushClip(borders.shrink(body)))
        {
            context.drawTextLine(*font.get(), getTextSize(), text_, area, HorizontalAlignment::Center,
                                 renderer.getColor("TextColor", current, Color::White));
            context.popClip();
        }
    }
}

} // namespace gui
