#pragma once

// A popup that a widget shows above the whole tree while it is open: a
// drop-down list, a menu, a tooltip that takes clicks. The widget opens it with
// Gui::openOverlay and closes it with Gui::closeOverlay; a GUI shows one at a
// time. While it is open, the mouse over its area goes to it and to nothing
// below, and a press anywhere else closes it (and does nothing more when it
// lands on the widget that opened it). It closes by itself when that widget
// leaves the tree, is disabled or hidden. The GUI draws it after the tree.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace gui
{

class RenderContext;
class Widget;

class Overlay
{
public:
    virtual ~Overlay() = default;

    // The widget that opened the overlay.
    virtual const Widget& getOverlayOwner() const = 0;

    // Where the overlay lies, in GUI pixels.
    virtual sf::FloatRect getOverlayRect() const = 0;

    // A press inside the overlay's area.
    virtual void overlayMousePressed(sf::Vector2f /*position*/) {}

    // A release that no widget's press is waiting for, wherever it happens;
    // true when the overlay used it.
    virtual bool overlayMouseReleased(sf::Vector2f position) { return getOverlayRect().contains(position); }

    // Every move of the mouse while the overlay is open, over it or not.
    virtual void overlayMouseMoved(sf::Vector2f /*position*/) {}

    // The wheel turned over the overlay's area.
    virtual void overlayMouseWheelScrolled(float /*delta*/) {}

    // Draws the overlay above everything else, in GUI pixels.
    virtual void drawOverlay(RenderContext& context) const = 0;
};

} // namespace gui
