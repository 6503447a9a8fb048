#pragma once

#include "gui/Font.hpp"
#include "gui/Gui.hpp"
#include "gui/Widget.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>

// The program's GUI root on its window, with the few operations the screens
// use: they clear and refill it when they build their layout, feed it the
// window's events and draw it.
class Gui
{
public:
    Gui() = default;
    explicit Gui(sf::RenderWindow& window) { setWindow(window); }
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // Attach again after the window was opened anew.
    void setWindow(sf::RenderWindow& window) { root.setWindow(window); }
    void setFont(const gui::Font& font) { root.setFont(font); }

    void removeAllWidgets() { root.removeAllWidgets(); }
    void add(const gui::Widget::Ptr& widget, const gui::String& name = "") { root.add(widget, name); }
    // Takes the widget out of wherever it is in the tree; false when it is not in it.
    bool remove(const gui::Widget::Ptr& widget) { return root.remove(widget); }

    // A screen's new layout in place of whatever was there.
    void replaceAllWidgets(const gui::Widget::Ptr& widget)
    {
        removeAllWidgets();
        add(widget, "");
    }

    // True when the event reached a widget.
    bool handleEvent(const sf::Event& event) { return root.handleEvent(event); }
    void draw() { root.draw(); }

    // The widget of that name and type anywhere in the tree; empty when none.
    template <typename T> std::shared_ptr<T> get(const gui::String& name) const { return root.get<T>(name); }

    gui::Gui& getRoot() { return root; }
    const gui::Gui& getRoot() const { return root; }

private:
    gui::Gui root;
};
