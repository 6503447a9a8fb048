/*
 * Keeps the tab texts, a selected index (-1 for none) and a hovered index, and splits the widget's
 * width into equal shares, one per tab. Mouse moves and releases go through tabAt, which turns a
 * point into a tab index. A release on a tab calls select, which emits onTabSelect only when the
 * selection actually changes. draw lays the tabs over the same equal shares and picks each tab's
 * colour state.
 */
#include "gui/Tabs.hpp"

#include "gui/RenderContext.hpp"

#include <cmath>

namespace gui
{

Tabs::Tabs() : Widget("Tabs")
{
}

Tabs::Ptr Tabs::create()
{
    return Ptr(new Tabs());
}

std::size_t Tabs::add(const String& text, bool selectIt)
{
    tabs_.push_back(text);
    const std::size_t index = tabs_.size() - 1;
    if (selectIt)
    {
        // select emits onTabSelect, so listeners run before add returns, and they already see the
        // new tab in the list.
        select(index);
    }
    return index;
}

void Tabs::removeAll()
{
    tabs_.clear();
    // Both indices are reset so that neither points past the emptied list.
    selected_ = -1;
    hoveredTab_ = -1;
}

bool Tabs::select(std::size_t index)
{
    if (index >= tabs_.size())
    {
        return false;
    }
    // Selecting the tab that is already selected still returns true but emits nothing.
    if (static_cast<int>(index) != selected_)
    {
        selected_ = static_cast<int>(index);
        // Holds a strong reference during the emit, so a listener that drops the last outside
        // owner does not destroy the widget in the middle of the call.
        const Widget::Ptr keepAlive = shared_from_this();
        onTabSelect.emit(index, tabs_[index]);
    }
    return true;
}

int Tabs::tabAt(sf::Vector2f position) const
{
    const sf::FloatRect rect = getAbsoluteRect();
    // The width check keeps the division below away from a zero or negative share.
    if (tabs_.empty() || !rect.contains(position) || rect.width <= 0)
    {
        return -1;
    }
    // Example: a width of 300 with three tabs gives a share of 100, so a point 250 right of the
    // left edge falls in tab 2.
    const auto index =
        static_cast<int>((position.x - rect.left) / (rect.width / static_cast<float>(tabs_.size())));
    // Keeps float rounding from producing an index one past the last tab.
    return std::min(index, static_cast<int>(tabs_.size()) - 1);
}

void Tabs::mouseReleased(sf::Vector2f position, bool onWidget)
{
    // A release that ends off the widget selects nothing.
    if (onWidget)
    {
        if (const int index = tabAt(position); index >= 0)
        {
            select(static_cast<std::size_t>(index));
        }
    }
}

void Tabs::mouseMoved(sf::Vector2f position)
{
    // Outside the strip this stores -1, which clears the hover.
    hoveredTab_ = tabAt(position);
}

void Tabs::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    if (tabs_.empty())
    {
        return;
    }
    const Renderer& renderer = *getRenderer();
    const Outline borders = renderer.getBorders();
    const Font font = getFont();
    // This is the same share that tabAt divides by, so clicks land on the tab that is drawn there.
    const float width = rect.width / static_cast<float>(tabs_.size());
    for (std::size_t index = 0; index < tabs_.size(); ++index)
    {
        // Left edge and width are rounded to whole pixels. Example: 100 / 3 = 33.33, so tab 1
        // starts at 33 and is 33 wide.
        const sf::FloatRect tab(std::round(rect.left + static_cast<float>(index) * width), rect.top,
                                std::round(width), rect.height);
        std::string_view tabState;
        // The order sets precedence: disabled wins over selected, and selected wins over hover.
        if (!isEnabled())
            tabState = "Disabled";
        else if (static_cast<int>(index) == selected_)
            tabState = "Selected";
        else if (isMouseHovered() && static_cast<int>(index) == hoveredTab_)
            tabState = "Hover";
        // The fill goes inside the borders, and the borders are then drawn on the full tab
        // rectangle.
        context.fillRect(borders.shrink(tab),
                         renderer.getColor("BackgroundColor", tabState, Color(48, 48, 48)));
        context.drawBorders(tab, borders, renderer.getColor("BorderColor", Color::White));
        // Without a font, only the boxes are drawn.
        if (font)
        {
            context.drawTextLine(*font.get(), getTextSize(), tabs_[index], tab, HorizontalAlignment::Center,
                                 renderer.getColor("TextColor", tabState, Color::White));
        }
    }
}

} // namespace gui
