#pragma once

// Text on the screen: one line or several, aligned in the label's area and
// wrapped at its width; or, with auto-size, a label exactly as big as its
// text. Look: "TextColor", "BackgroundColor", "Borders", "BorderColor", "Padding".

#include "gui/Widget.hpp"

namespace gui
{

class Label : public Widget
{
public:
    using Ptr = std::shared_ptr<Label>;
    using HorizontalAlignment = gui::HorizontalAlignment;
    using VerticalAlignment = gui::VerticalAlignment;

    static Ptr create(const String& text = "");

    void setText(const String& text);
    const String& getText() const { return text_; }

    void setHorizontalAlignment(HorizontalAlignment alignment) { horizontalAlignment_ = alignment; }
    HorizontalAlignment getHorizontalAlignment() const { return horizontalAlignment_; }
    void setVerticalAlignment(VerticalAlignment alignment) { verticalAlignment_ = alignment; }
    VerticalAlignment getVerticalAlignment() const { return verticalAlignment_; }

    // On by default; giving the label a size turns it off.
    void setAutoSize(bool autoSize);
    bool getAutoSize() const { return autoSize_; }

    void setSize(const Layout2d& size) override;
    using Widget::setSize;
    void setTextSize(unsigned int size) override;

protected:
    Label();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;
    void fontChanged() override;

private:
    void updateAutoSize();

    String text_;
    HorizontalAlignment horizontalAlignment_ = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    bool autoSize_ = true;
};

} // namespace gui
