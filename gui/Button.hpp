#pragma once

// A push button with a caption. A press and a release over it is a click:
// `onPress` and `onClick` both fire. Look: "BackgroundColor", "TextColor",
// "BorderColor" (each with Hover, Down and Disabled variants), "Borders",
// "ShadowColor" with "ShadowOffset" (a pixel drop shadow the button sinks
// into while held).

#include "gui/Signal.hpp"
#include "gui/Widget.hpp"

namespace gui
{

class Button : public Widget
{
public:
    using Ptr = std::shared_ptr<Button>;

    static Ptr create(const String& text = "");

    void setText(const String& text) { text_ = text; }
    const String& getText() const { return text_; }

    bool takesMouse() const override { return true; }
    void mouseReleased(sf::Vector2f position, bool onWidget) override;

    Signal<> onPress;
    Signal<> onClick;

protected:
    Button();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;

private:
    String text_;
};

} // namespace gui
