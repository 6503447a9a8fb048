/*
 * Holds a label's text and, while auto-size is on, keeps the widget as big as the measured text
 * plus padding and borders. Every change that alters the measurement (text, text size, font,
 * turning auto-size on) goes through updateAutoSize. setSize turns auto-size off first, so a size
 * given explicitly is not replaced later. draw paints the background and borders, then the text
 * lines clipped to the widget.
 */
#include "gui/Label.hpp"

#include "gui/RenderContext.hpp"
#include "gui/TextMetrics.hpp"

#include <algorithm>
#include <cmath>

namespace gui
{

Label::Label() : Widget("Label")
{
}

Label::Ptr Label::create(const String& text)
{
    Ptr label(new Label());
    label->setText(text);
    return label;
}

void Label::setText(const String& text)
{
    text_ = text;
    updateAutoSize();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    updateAutoSize();
}

void Label::setSize(const Layout2d& size)
{
    // Cleared before resizing; otherwise the next text or font change would replace the given size
    // with the measured one.
    autoSize_ = false;
    Widget::setSize(size);
}

void Label::setTextSize(unsigned int size)
{
    Widget::setTextSize(size);
    updateAutoSize();
}

void Label::fontChanged()
{
    updateAutoSize();
}

void Label::updateAutoSize()
{
    if (!autoSize_)
    {
        return;
    }
    const Font font = getFont();
    if (!font)
    {
        // Measured again once the label is in a GUI with a font.
        Widget::setSize(Layout2d(Layout(0), Layout(0)));
        return;
    }
    const unsigned int characterSize = getTextSize();
    // Wrap width 0 here and in draw while auto-size is on, so measuring and drawing split the text
    // into the same lines.
    const std::vector<String> lines = wrapText(*font.get(), characterSize, text_, 0);
    float width = 0;
    for (const String& line : lines)
    {
        width = std::max(width, textWidth(*font.get(), characterSize, line));
    }
    const TextMetrics metrics = measureFont(*font.get(), characterSize);
    const Outline padding = getRenderer()->getPadding();
    const Outline borders = getRenderer()->getBorders();
    Widget::setSize(
        Layout2d(Layout(std::ceil(width + padding.left + padding.right + borders.left + borders.right)),
                 Layout(std::ceil(metrics.lineSpacing * static_cast<float>(lines.size()) + padding.top +
                                  padding.bottom + borders.top + borders.bottom))));
}

void Label::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    const Renderer& renderer = *getRenderer();
    const Outline borders = renderer.getBorders();
    context.fillRect(borders.shrink(rect), renderer.getBackgroundColor());
    context.drawBorders(rect, borders, renderer.getColor("BorderColor", Color::Black));

    const Font font = getFont();
    if (!font || text_.empty())
    {
        return;
    }
    const sf::FloatRect area = renderer.getPadding().shrink(borders.shrink(rect));
    const unsigned int characterSize = getTextSize();
    const std::vector<String> lines = wrapText(*font.get(), characterSize, text_, autoSize_ ? 0 : area.width);
    const TextMetrics metrics = measureFont(*font.get(), characterSize);

    // Centre on the capital letters rather than the line box, which carries
    // room for descenders and makes text look high.
    const float blockHeight = metrics.lineSpacing * static_cast<float>(lines.size() - 1) + metrics.capHeight;
    // Top alignment skips capTop and starts at the area's top. Center example: area top 10, height
    // 40, capTop 4, capHeight 10, two lines of spacing 16 give blockHeight 26 and top 10 - 4 + 7 =
    // 13.
    float top = area.top - metrics.capTop;
    if (verticalAlignment_ == VerticalAlignment::Center)
        top += (area.height - blockHeight) / 2;
    else if (verticalAlignment_ == VerticalAlignment::Bottom)
        top += area.height - blockHeight;
    else
        top = area.top;

    // When pushClip returns false nothing is drawn and popClip is skipped, so pushes and pops stay
    // paired.
    if (!context.pushClip(rect))
    {
        return;
    }
    const Color color = renderer.getColor("TextColor", state(), Color::White);
    for (const String& line : lines)
    {
        const float width = textWidth(*font.get(), characterSize, line);
        float left = area.left;
        if (horizontalAlignment_ == HorizontalAlignment::Center)
            left += (area.width - width) / 2;
        else if (horizontalAlignment_ == HorizontalAlignment::Right)
            left += area.width - width;
        context.drawText(*font.get(), characterSize, line, {std::floor(left), std::floor(top)}, color);
        top += metrics.lineSpacing;
    }
    context.popClip();
}

} // namespace gui
