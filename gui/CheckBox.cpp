/*
 * Draws a check box as a bordered square with a blocky tick and a caption to its right, and flips
 * its state on a mouse release over it. Both clicks and code change the state through setChecked,
 * which fires the signals only on a real change.
 */
#include "gui/CheckBox.hpp"

#include "gui/RenderContext.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace gui
{

namespace
{

// The tick as a grid of blocks, drawn at whatever whole-pixel scale fits.
constexpr std::array<const char*, 7> tick = {
    "........", //
    "......##", //
    ".....##.", //
    "##..##..", //
    ".####...", //
    "..##....", //
    "........", //
};

void drawTick(RenderContext& context, const sf::FloatRect& area, Color color)
{
    // The column count must match the length of each row string in the tick grid.
    const float columns = 8;
    const float rows = static_cast<float>(tick.size());
    // One block of margin all round keeps the tick off the border.
    const float block =
        std::max(1.f, std::floor(std::min(area.width / (columns + 1), area.height / (rows + 1))));
    // For example, a 20 by 20 area gives a block of floor(min(20/9, 20/8)) = 2. The tick is then
    // 16 by 14 and starts 2 pixels in from the left and 3 from the top.
    const float left = std::round(area.left + (area.width - block * columns) / 2);
    const float top = std::round(area.top + (area.height - block * rows) / 2);
    for (std::size_t row = 0; row < tick.size(); ++row)
    {
        // Each row string is walked to its terminator, so the columns come from the strings
        // themselves.
        for (std::size_t column = 0; tick[row][column] != '\0'; ++column)
        {
            if (tick[row][column] == '#')
            {
                context.fillRect({left + static_cast<float>(column) * block,
                                  top + static_cast<float>(row) * block, block, block},
                                 color);
            }
        }
    }
}

} // namespace

CheckBox::CheckBox() : Widget("CheckBox")
{
    const float side = getRenderer()->getNumber("Size", 20);
    setSize(side, side);
}

CheckBox::Ptr CheckBox::create(const String& text)
{
    Ptr checkBox(new CheckBox());
    checkBox->setText(text);
    return checkBox;
}

void CheckBox::setChecked(bool checked)
{
    // Setting the current state again emits nothing.
    if (checked == checked_)
    {
        return;
    }
    // The state is stored before emitting, so a handler that reads isChecked sees the new value;
    // keepAlive holds the widget until every handler has returned.
    checked_ = checked;
    const Widget::Ptr keepAlive = shared_from_this();
    onChange.emit(checked);
    if (checked)
        onCheck.emit();
    else
        onUncheck.emit();
}

void CheckBox::mouseReleased(sf::Vector2f, bool onWidget)
{
    if (onWidget)
    {
        setChecked(!checked_);
    }
}

void CheckBox::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    const Renderer& renderer = *getRenderer();
    const std::string_view current = state();
    // The box is a square as tall as the smaller side, centred vertically at the left edge, and
    // the caption takes the rest of the width.
    const float side = std::min(rect.width, rect.height);
    const sf::FloatRect box(rect.left, rect.top + (rect.height - side) / 2, side, side);
    const Outline borders = renderer.getBorders();
    context.fillRect(borders.shrink(box), renderer.getColor("BackgroundColor", current, Color::Black));
    context.drawBorders(box, borders, renderer.getColor("BorderColor", current, Color::White));
    if (checked_)
    {
        drawTick(context, borders.shrink(box), renderer.getColor("CheckColor", current, Color::White));
    }
    const Font font = getFont();
    if (font && !text_.empty())
    {
        // For example, a 20-pixel box leaves a gap of round(20/3) = 7, so the caption starts 27
        // pixels from the box's left edge.
        const float gap = std::round(side / 3);
        context.drawTextLine(
            *font.get(), getTextSize(), text_,
            {box.left + side + gap, rect.top, std::max(0.f, rect.width - side - gap), rect.height},
            HorizontalAlignment::Left, renderer.getColor("TextColor", current, Color::White));
    }
}

} // namespace gui
