#pragma once

// A value between a minimum and a maximum, in steps, chosen by pressing or
// dragging along a horizontal track. `onValueChange` fires whenever the value
// changes (by the player or by code). Look: "TrackColor", "TrackFillColor",
// "ThumbColor" (with Hover and Disabled variants), "BorderColor", "Borders",
// "ThumbWidth", "TrackHeight".

#include "gui/Signal.hpp"
#include "gui/Widget.hpp"

namespace gui
{

class Slider : public Widget
{
public:
    using Ptr = std::shared_ptr<Slider>;

    static Ptr create(float minimum = 0, float maximum = 10);

    // The value is clamped and snapped again after each of these.
    void setMinimum(float minimum);
    void setMaximum(float maximum);
    // 0 allows any value.
    void setStep(float step);
    void setValue(float value);

    float getMinimum() const { return minimum_; }
    float getMaximum() const { return maximum_; }
    float getStep() const { return step_; }
    float getValue() const { return value_; }

    Signal<float> onValueChange;

    bool takesMouse() const override { return true; }
    void mousePressed(sf::Vector2f position) override;
    void mouseDragged(sf::Vector2f position) override;
    bool mouseWheelScrolled(float delta, sf::Vector2f position) override;

protected:
    Slider();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;

private:
    float thumbWidth(const sf::FloatRect& rect) const;
    float snapped(float value) const;

    float minimum_ = 0;
    float maximum_ = 10;
    float step_ = 1;
    float value_ = 0;
};

} // namespace gui
