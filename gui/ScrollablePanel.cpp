/*
 * Shows children through the panel's inner area, shifted by a scroll offset. The content bounds
 * come from the explicit content size or from the extent of the visible children. maxScroll is how
 * far those bounds exceed the inner area, and the offset is clamped to it both when stored and
 * when read. Scrollbar geometry is worked out anew from these numbers on each draw, hit test and
 * drag, so none is stored. drag_ and grab_ carry state from press through drag to release.
 */
#include "gui/ScrollablePanel.hpp"

#include "gui/RenderContext.hpp"

#include <algorithm>

namespace gui
{

ScrollablePanel::ScrollablePanel() : Panel("ScrollablePanel")
{
}

ScrollablePanel::Ptr ScrollablePanel::create(const Layout2d& size, sf::Vector2f contentSize)
{
    Ptr panel(new ScrollablePanel());
    panel->setSize(size);
    panel->setContentSize(contentSize);
    return panel;
}

void ScrollablePanel::setContentSize(sf::Vector2f size)
{
    contentSize_ = size;
    // The content size changes the bounds, and with them the children's offset.
    invalidateLayouts();
}

sf::FloatRect ScrollablePanel::getContentBounds() const
{
    const sf::Vector2f inner = getInnerSize();
    // The explicit size is used only when both parts are positive, and even then it is no smaller
    // than the inner area.
    if (contentSize_.x > 0 && contentSize_.y > 0)
    {
        return {0, 0, std::max(contentSize_.x, inner.x), std::max(contentSize_.y, inner.y)};
    }
    // Starting from the inner area keeps the bounds at least that large, while children at
    // negative positions extend them up or left. For example, with inner 100x80 and one child at
    // (-10, 20) sized 50x100, the bounds are {-10, 0, 110, 120}.
    float left = 0;
    float top = 0;
    float right = inner.x;
    float bottom = inner.y;
    for (const Widget::Ptr& child : getWidgets())
    {
        if (!child->isVisible())
        {
            continue;
        }
        const sf::Vector2f position = child->getPosition();
        const sf::Vector2f size = child->getSize();
        left = std::min(left, position.x);
        top = std::min(top, position.y);
        right = std::max(right, position.x + size.x);
        bottom = std::max(bottom, position.y + size.y);
    }
    return {left, top, right - left, bottom - top};
}

sf::Vector2f ScrollablePanel::maxScroll() const
{
    const sf::FloatRect bounds = getContentBounds();
    const sf::Vector2f inner = getInnerSize();
    return {std::max(0.f, bounds.width - inner.x), std::max(0.f, bounds.height - inner.y)};
}

sf::Vector2f ScrollablePanel::getScrollOffset() const
{
    const sf::Vector2f limit = maxScroll();
    // Clamped again on read because the bounds may have shrunk since the offset was stored, for
    // example after a child was hidden.
    return {std::clamp(scroll_.x, 0.f, limit.x), std::clamp(scroll_.y, 0.f, limit.y)};
}

void ScrollablePanel::setScrollOffset(sf::Vector2f offset)
{
    const sf::Vector2f limit = maxScroll();
    scroll_ = {std::clamp(offset.x, 0.f, limit.x), std::clamp(offset.y, 0.f, limit.y)};
    invalidateLayouts();
}

sf::Vector2f ScrollablePanel::getChildOffset() const
{
    const sf::FloatRect bounds = getContentBounds();
    const sf::Vector2f scroll = getScrollOffset();
    // Subtracting bounds.left and bounds.top brings children at negative positions into view. With
    // bounds.left -10 and no scroll, children shift right by 10.
    return innerOrigin() - sf::Vector2f(bounds.left + scroll.x, bounds.top + scroll.y);
}

float ScrollablePanel::scrollbarWidth() const
{
    return getRenderer()->getNumber("ScrollbarWidth", 8);
}

std::optional<ScrollablePanel::Bar> ScrollablePanel::verticalBar() const
{
    const sf::FloatRect bounds = getContentBounds();
    const sf::Vector2f inner = getInnerSize();
    // The half-pixel margin keeps rounding from showing a bar for content that fits.
    if (bounds.height <= inner.y + 0.5f)
    {
        return std::nullopt;
    }
    const float width = scrollbarWidth();
    // When both bars show, each track stops a bar width short, so the two tracks never overlap in
    // the corner.
    const bool both = bounds.width > inner.x + 0.5f;
    const sf::Vector2f origin = getAbsolutePosition() + innerOrigin();
    Bar bar;
    bar.track = {origin.x + inner.x - width, origin.y, width, inner.y - (both ? width : 0)};
    // The thumb's share of the track matches the visible share of the content, but it is never
    // shorter than the bar width. For example, track 100, inner 100 and bounds 400 give a thumb of
    // 25 and travel of 75. A scroll of 150 out of 300 then puts the thumb 37.5 down.
    const float thumbLength = std::max(width, bar.track.height * inner.y / bounds.height);
    const float limit = maxScroll().y;
    const float travel = bar.track.height - thumbLength;
    bar.thumb = {bar.track.left, bar.track.top + (limit > 0 ? travel * getScrollOffset().y / limit : 0),
                 width, thumbLength};
    return bar;
}

std::optional<ScrollablePanel::Bar> ScrollablePanel::horizontalBar() const
{
    const sf::FloatRect bounds = getContentBounds();
    const sf::Vector2f inner = getInnerSize();
    if (bounds.width <= inner.x + 0.5f)
    {
        return std::nullopt;
    }
    const float width = scrollbarWidth();
    const bool both = bounds.height > inner.y + 0.5f;
    const sf::Vector2f origin = getAbsolutePosition() + innerOrigin();
    Bar bar;
    bar.track = {origin.x, origin.y + inner.y - width, inner.x - (both ? width : 0), width};
    const float thumbLength = std::max(width, bar.track.width * inner.x / bounds.width);
    const float limit = maxScroll().x;
    const float travel = bar.track.width - thumbLength;
    bar.thumb = {bar.track.left + (limit > 0 ? travel * getScrollOffset().x / limit : 0), bar.track.top,
                 thumbLength, width};
    return bar;
}

bool ScrollablePanel::claimsPosition(sf::Vector2f position) const
{
    const auto vertical = verticalBar();
    const auto horizontal = horizontalBar();
    // Points on either track count as the panel's own, even where a child lies beneath.
    return (vertical && vertical->track.contains(position)) ||
           (horizontal && horizontal->track.contains(position));
}

void ScrollablePanel::mousePressed(sf::Vector2f position)
{
    drag_ = Drag::None;
    if (const auto bar = verticalBar(); bar && bar->track.contains(position))
    {
        drag_ = Drag::Vertical;
        // A press beside the thumb moves the thumb's middle there.
        grab_ = bar->thumb.contains(position) ? position.y - bar->thumb.top : bar->thumb.height / 2;
        // Placing the thumb right away means a press on the thumb leaves it still, while a press
        // beside it jumps the thumb.
        mouseDragged(position);
    }
    else if (const auto bar = horizontalBar(); bar && bar->track.contains(position))
    {
        drag_ = Drag::Horizontal;
        grab_ = bar->thumb.contains(position) ? position.x - bar->thumb.left : bar->thumb.width / 2;
        mouseDragged(position);
    }
}

void ScrollablePanel::mouseDragged(sf::Vector2f position)
{
    const sf::Vector2f limit = maxScroll();
    if (drag_ == Drag::Vertical)
    {
        if (const auto bar = verticalBar())
        {
            const float travel = bar->track.height - bar->thumb.height;
            // Reverses the thumb placement: the thumb's top is the pointer minus grab_, taken as a
            // share of travel. Shares outside 0..1 are clamped by setScrollOffset.
            const float ratio = travel > 0 ? (position.y - grab_ - bar->track.top) / travel : 0;
            setScrollOffset({scroll_.x, ratio * limit.y});
        }
    }
    else if (drag_ == Drag::Horizontal)
    {
        if (const auto bar = horizontalBar())
        {
            const float travel = bar->track.width - bar->thumb.width;
            const float ratio = travel > 0 ? (position.x - grab_ - bar->track.left) / travel : 0;
            setScrollOffset({ratio * limit.x, scroll_.y});
        }
    }
}

void ScrollablePanel::mouseReleased(sf::Vector2f, bool)
{
    // Ending the drag also drops the Hover thumb colour.
    drag_ = Drag::None;
}

bool ScrollablePanel::mouseWheelScrolled(float delta, sf::Vector2f)
{
    const sf::Vector2f limit = maxScroll();
    const sf::Vector2f inner = getInnerSize();
    const sf::Vector2f before = getScrollOffset();
    if (limit.y > 0)
    {
        // The wheel scrolls vertically when it can, otherwise horizontally. Each notch moves an
        // eighth of the inner size, but at least 16 pixels; an inner height of 200 gives 25. A
        // positive delta scrolls toward the top.
        setScrollOffset({before.x, before.y - delta * std::max(16.f, inner.y / 8)});
    }
    else if (limit.x > 0)
    {
        setScrollOffset({before.x - delta * std::max(16.f, inner.x / 8), before.y});
    }
    // Returns true only when the offset really moved, so the wheel at a limit reports no change.
    return getScrollOffset() != before;
}

void ScrollablePanel::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    Panel::draw(context, rect);
    const Renderer& renderer = *getRenderer();
    // Both thumbs take the Hover colour while either bar is dragged.
    const std::string_view barState = drag_ != Drag::None ? "Hover" : "";
    // The bars are drawn after the panel's own drawing, so they lie over the children.
    for (const auto& bar : {verticalBar(), horizontalBar()})
    {
        if (!bar)
        {
            continue;
        }
        context.fillRect(bar->track, renderer.getColor("ScrollbarTrackColor", Color(40, 40, 40)));
        context.fillRect(bar->thumb,
                         renderer.getColor("ScrollbarThumbColor", barState, Color(150, 150, 150)));
    }
}

} // namespace gui
