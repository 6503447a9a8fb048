#pragma once

// A panel whose children may take more room than it has: it scrolls them
// with the mouse wheel and with scrollbars ("ScrollbarWidth",
// "ScrollbarTrackColor", "ScrollbarThumbColor", "...Hover") drawn over the
// right and bottom edges when the content does not fit.

#include "gui/Panel.hpp"

#include <optional>

namespace gui
{

class ScrollablePanel : public Panel
{
public:
    using Ptr = std::shared_ptr<ScrollablePanel>;

    static Ptr create(const Layout2d& size = {"100%", "100%"}, sf::Vector2f contentSize = {0, 0});

    // A zero size lets the content follow the children's extent.
    void setContentSize(sf::Vector2f size);
    // The area the children span: from the top-left corner of the panel's
    // inner area (or of the highest, leftmost child above it) to the
    // farthest child edge, at least the inner area.
    sf::FloatRect getContentBounds() const;

    // Pixels scrolled from the top-left of the content.
    sf::Vector2f getScrollOffset() const;
    void setScrollOffset(sf::Vector2f offset);

    sf::Vector2f getChildOffset() const override;
    bool takesMouse() const override { return true; }

    void mousePressed(sf::Vector2f position) override;
    void mouseDragged(sf::Vector2f position) override;
    void mouseReleased(sf::Vector2f position, bool onWidget) override;
    bool mouseWheelScrolled(float delta, sf::Vector2f position) override;

protected:
    ScrollablePanel();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;
    bool claimsPosition(sf::Vector2f position) const override;

private:
    struct Bar
    {
        sf::FloatRect track;
        sf::FloatRect thumb;
    };
    std::optional<Bar> verticalBar() const;
    std::optional<Bar> horizontalBar() const;
    float scrollbarWidth() const;
    sf::Vector2f maxScroll() const;

    sf::Vector2f contentSize_;
    sf::Vector2f scroll_;
    // Which scrollbar is dragged, and where on its thumb it was grabbed.
    enum class Drag
    {
        None,
        Vertical,
        Horizontal
    } drag_ = Drag::None;
    float grab_ = 0;
};

} // namespace gui
