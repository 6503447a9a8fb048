/*
 * A horizontal slider whose value stays within minimum..maximum and on the step grid. Every change
 * of range or step re-snaps the current value through setValue. setValue emits onValueChange only
 * when the snapped value differs. Pressing and dragging map the pointer's x to a value through the
 * thumb's travel, and draw uses the same mapping.
 */
#include "gui/Slider.hpp"

#include "gui/RenderContext.hpp"

#include <algorithm>
#include <cmath>

namespace gui
{

Slider::Slider() : Widget("Slider")
{
}

Slider::Ptr Slider::create(float minimum, float maximum)
{
    Ptr slider(new Slider());
    // If minimum exceeds maximum, both end at minimum, since setMinimum raises maximum to meet it.
    slider->setMaximum(maximum);
    slider->setMinimum(minimum);
    return slider;
}

void Slider::setMinimum(float minimum)
{
    minimum_ = minimum;
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
}

void Slider::setMaximum(float maximum)
{
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    setValue(value_);
}

void Slider::setStep(float step)
{
    step_ = std::max(0.f, step);
    setValue(value_);
}

float Slider::snapped(float value) const
{
    value = std::clamp(value, minimum_, maximum_);
    if (step_ > 0)
    {
        // For example, minimum 0 and step 0.3 turn 0.95 into 0.9. With step 0.4 and maximum 1, the
        // value 1 rounds to 1.2 and is cut back to 1.
        value = minimum_ + std::round((value - minimum_) / step_) * step_;
        // The last step may overshoot a maximum that is not on the grid.
        value = std::min(value, maximum_);
    }
    return value;
}

void Slider::setValue(float value)
{
    value = snapped(value);
    // An unchanged value emits nothing, so repeated drags over the same step stay quiet.
    if (value == value_)
    {
        return;
    }
    value_ = value;
    // A handler may drop every other reference to this slider; the local pointer keeps it alive
    // until emit returns. This requires the slider to be owned by a shared_ptr, as create does.
    const Widget::Ptr keepAlive = shared_from_this();
    onValueChange.emit(value_);
}

float Slider::thumbWidth(const sf::FloatRect& rect) const
{
    // The thumb defaults to half the height, rounded, and is never wider than the slider.
    return std::min(rect.width, getRenderer()->getNumber("ThumbWidth", std::round(rect.height / 2)));
}

void Slider::mousePressed(sf::Vector2f position)
{
    mouseDragged(position);
}

void Slider::mouseDragged(sf::Vector2f position)
{
    const sf::FloatRect rect = getAbsoluteRect();
    const float thumb = thumbWidth(rect);
    const float travel = rect.width - thumb;
    // The thumb's centre follows the pointer. For example, left 0, width 110 and thumb 10 with x
    // at 55 give (55 - 5) / 100 = 0.5.
    const float ratio = travel > 0 ? std::clamp((position.x - rect.left - thumb / 2) / travel, 0.f, 1.f) : 0;
    setValue(minimum_ + ratio * (maximum_ - minimum_));
}

bool Slider::mouseWheelScrolled(float delta, sf::Vector2f)
{
    // With no step, a notch moves a tenth of the range.
    const float step = step_ > 0 ? step_ : (maximum_ - minimum_) / 10;
    setValue(value_ + delta * step);
    return true;
}

void Slider::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    const Renderer& renderer = *getRenderer();
    const std::string_view current = state();
    const float thumb = thumbWidth(rect);
    const float trackHeight =
        std::min(rect.height, renderer.getNumber("TrackHeight", std::round(rect.height / 4)));
    const sf::FloatRect track(rect.left, std::round(rect.top + (rect.height - trackHeight) / 2), rect.width,
                              trackHeight);
    const float ratio = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    // This matches the mapping in mouseDragged, so a press lands the value where the thumb is
    // drawn.
    const float thumbLeft = std::round(rect.left + ratio * (rect.width - thumb));

    context.fillRect(track, renderer.getColor("TrackColor", current, Color(80, 80, 80)));
    // The filled part of the track runs up to the thumb's centre.
    context.fillRect({track.left, track.top, thumbLeft + thumb / 2 - track.left, track.height},
                     renderer.getColor("TrackFillColor", current, Color(160, 160, 160)));

    const Outline borders = renderer.getBorders();
    const sf::FloatRect thumbRect(thumbLeft, rect.top, thumb, rect.height);
    // The thumb's fill and its frame are drawn separately, each with its own state colour.
    context.fillRect(borders.shrink(thumbRect), renderer.getColor("ThumbColor", current, Color::White));
    context.drawBorders(thumbRect, borders, renderer.getColor("BorderColor", current, Color::Black));
}

} // namespace gui
