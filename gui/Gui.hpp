#pragma once

// The root of a widget tree on an SFML window: it takes the window's events,
// hands them to the widget under the mouse, and draws the tree over whatever
// the window shows. The root area is the window's current size.
//
// Handlers run inside handleEvent and may replace the whole tree (a click that
// opens another screen); the widgets involved stay alive until their
// handlers return and nothing of the old tree is touched afterwards.

#include "gui/Container.hpp"
#include "gui/Font.hpp"
#include "gui/Overlay.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>

namespace gui
{

class Gui
{
public:
    Gui();
    explicit Gui(sf::RenderWindow& window);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // Attach again after the window was re-created; the tree follows its size.
    void setWindow(sf::RenderWindow& window);
    sf::RenderWindow* getWindow() const { return window_; }
    sf::Vector2f getViewSize() const;

    void setFont(const Font& font);
    const Font& getFont() const { return font_; }
    void setTextSize(unsigned int size) { textSize_ = size; }
    unsigned int getTextSize() const { return textSize_; }

    void add(const Widget::Ptr& widget, const String& name = "");
    // Removes the widget from wherever it is in this GUI's tree.
    bool remove(const Widget::Ptr& widget);
    void removeAllWidgets();
    const std::vector<Widget::Ptr>& getWidgets() const;
    Container::Ptr getContainer() const;

    // Searches the whole tree; empty when no widget of that name (and type) exists.
    Widget::Ptr get(const String& name) const;
    template <typename T> std::shared_ptr<T> get(const String& name) const
    {
        return getContainer()->get<T>(name);
    }

    // True when the event reached a widget.
    bool handleEvent(const sf::Event& event);
    void draw();

    // The popup shown above the tree, if any; opening one closes the one
    // that was open, and so does its widget leaving this tree, being disabled
    // or hidden.
    void openOverlay(const std::shared_ptr<Overlay>& overlay);
    void closeOverlay();
    std::shared_ptr<Overlay> getOverlay() const;

    // The GUI whose root `widget` is, if it is one.
    static Gui* owning(const Widget& widget);

private:
    class Root;

    bool mousePressed(sf::Vector2f position);
    bool mouseReleased(sf::Vector2f position);
    bool mouseMoved(sf::Vector2f position);
    bool mouseWheelScrolled(float delta, sf::Vector2f position);
    Widget::Ptr widgetAt(sf::Vector2f position) const;
    void setHovered(const Widget::Ptr& widget);

    std::shared_ptr<Root> root_;
    sf::RenderWindow* window_ = nullptr;
    Font font_;
    unsigned int textSize_ = 13;
    std::weak_ptr<Widget> pressed_;
    std::weak_ptr<Widget> hovered_;
    // Forgotten as soon as it is found closed by its widget.
    mutable std::weak_ptr<Overlay> overlay_;
};

} // namespace gui
