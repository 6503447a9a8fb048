#pragma once

// The frame every menu screen shares: a background, a title across the top,
// the content in a centred column below it and an optional widget (the back
// button) in the bottom-left corner. The stages fix the order of building:
//
//     LayoutBuilder(sizer).withBackground(picture).withTitle(text, true)
//         .withContent(list).withCornerWidget(back).root
//
// Each stage holds the same root, so a screen may stop after any call of the
// last stage; the frame is that stage's `root`.

#include "gui/Button.hpp"
#include "gui/Container.hpp"
#include "gui/Panel.hpp"

#include <string>

namespace sf
{
class Texture;
}

class Sizer;

// The distances of one frame, in multiples of the row height.
struct LayoutMetrics
{
    // r being the row height in pixels.
    static LayoutMetrics forRowHeight(unsigned rowHeight);

    unsigned cornerSize = 0;   // 2 r: the base size of the corner widget's box
    unsigned cornerMargin = 0; // r / 2 rounded down: the corner box's distance from the edges
    unsigned titleHeight = 0;  // 3 r: the title area, and the top of the content

    bool operator==(const LayoutMetrics&) const = default;
};

// The last stage: the frame with its title, taking the content and the corner widget.
class LayoutTitleStage
{
public:
    LayoutTitleStage(gui::Container::Ptr root, LayoutMetrics metrics);

    // The widget under the name "DefaultLayoutContentPanel" in a column 90 %
    // wide, centred, from below the title down to the corner widget's room.
    LayoutTitleStage withContent(const gui::Widget::Ptr& widget) const;

    // The button in a box at the bottom-left corner: 2 by 0.6 corner sizes
    // when it has a caption, a square of one corner size when it has none.
    LayoutTitleStage withCornerWidget(const gui::Button::Ptr& button) const;

    gui::Container::Ptr root;
    LayoutMetrics metrics;
};

// The frame with its background, taking the title.
class LayoutBackgroundStage
{
public:
    LayoutBackgroundStage(const Sizer& sizer, gui::Panel::Ptr root, LayoutMetrics metrics);

    // A picture (a logo) three rows high, as wide as its proportions give,
    // centred at the top.
    LayoutTitleStage withTitle(const sf::Texture& picture) const;

    // A line of text across the top, centred, at twice the menu text size
    // when `compact`, four times otherwise.
    LayoutTitleStage withTitle(const std::string& text, bool compact) const;

    const Sizer* sizer;
    gui::Panel::Ptr root;
    LayoutMetrics metrics;
};

// The first stage: takes the background and fixes the frame's metrics from
// the Sizer's row height.
class LayoutBuilder
{
public:
    // The sizer is not owned and must outlive the stages.
    explicit LayoutBuilder(const Sizer& sizer) : sizer(&sizer) {}

    // The picture stretched over the whole frame, which fills the window.
    LayoutBackgroundStage withBackground(const sf::Texture& picture) const;
    // The theme's own panel ground.
    LayoutBackgroundStage withoutBackground() const;

    const Sizer* sizer;
};
