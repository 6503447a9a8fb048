#pragma once

// A box that is ticked or not, with an optional caption to its right. A click
// toggles it; `onChange` passes the new state (`onCheck` and `onUncheck` fire
// for one direction only), also when the state is set from code. Look:
// "BackgroundColor", "BorderColor", "CheckColor" (with Hover and Disabled
// variants), "Borders", "TextColor", and "Size", the box's side when made.

#include "gui/Signal.hpp"
#include "gui/Widget.hpp"

namespace gui
{

class CheckBox : public Widget
{
public:
    using Ptr = std::shared_ptr<CheckBox>;

    static Ptr create(const String& text = "");

    void setChecked(bool checked);
    bool isChecked() const { return checked_; }

    void setText(const String& text) { text_ = text; }
    const String& getText() const { return text_; }

    bool takesMouse() const override { return true; }
    void mouseReleased(sf::Vector2f position, bool onWidget) override;

    Signal<bool> onChange;
    Signal<> onCheck;
    Signal<> onUncheck;

protected:
    CheckBox();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;

private:
    String text_;
    bool checked_ = false;
};

} // namespace gui
