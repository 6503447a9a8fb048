#pragma once

// A widget that holds other widgets. Children are drawn in the order they
// were added (later ones on top), clipped to the container's inner area, and
// their percentages refer to that area.

#include "gui/Widget.hpp"

#include <optional>
#include <vector>

namespace gui
{

class Container : public Widget
{
public:
    using Ptr = std::shared_ptr<Container>;

    ~Container() override;

    // A widget that already has a parent is moved here. A non-empty name
    // becomes the widget's name; an empty one keeps the name it has.
    void add(const Widget::Ptr& widget, const String& name = "");
    // Removes a direct child; false when it is not one.
    bool remove(const Widget::Ptr& widget);
    void removeAllWidgets();
    const std::vector<Widget::Ptr>& getWidgets() const { return children_; }

    // The first widget of that name anywhere below, depth first; empty when
    // there is none.
    Widget::Ptr get(const String& name) const;
    // The same, of type T: widgets of that name but another type are passed over.
    template <typename T> std::shared_ptr<T> get(const String& name) const
    {
        std::shared_ptr<T> found;
        visit(
            [&](const Widget::Ptr& widget)
            {
                if (!found && widget->getWidgetName() == name)
                    found = std::dynamic_pointer_cast<T>(widget);
            });
        return found;
    }

    // A direct child by name, for layout references.
    const Widget* findChild(std::string_view name) const;

    // The area the children share, and where it starts inside the container.
    virtual sf::Vector2f getInnerSize() const;
    virtual sf::Vector2f getChildOffset() const;
    // Where the inner area starts inside the container (inside borders and padding).
    virtual sf::Vector2f innerOrigin() const;

    // Where the container puts a child whatever its layouts say (docked
    // children, the rows of a layout); nothing to let the child's own layouts decide.
    virtual std::optional<sf::FloatRect> arrangeChild(const Widget& child) const;

    // The deepest visible widget under the position, the container itself
    // when the position is over it but none of its children.
    Widget::Ptr widgetAt(sf::Vector2f position);

protected:
    explicit Container(std::string type);

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;
    virtual void drawBackground(RenderContext& context, const sf::FloatRect& rect) const;
    // Whether the container itself takes the position before its children
    // (a scrollbar over them).
    virtual bool claimsPosition(sf::Vector2f position) const;
    void fontChanged() override;

    // The size of a child from its own layouts, ignoring any arrangement.
    static sf::Vector2f ownSizeOf(const Widget& child) { return child.ownSize(); }
    static float ownLengthOf(const Widget& child, Axis axis) { return child.ownLength(axis); }

private:
    template <typename F> void visit(F&& visitor) const
    {
        for (const Widget::Ptr& child : children_)
        {
            visitor(child);
            if (const auto* container = dynamic_cast<const Container*>(child.get()))
            {
                container->visit(visitor);
            }
        }
    }

    void detach(Widget& child);

    std::vector<Widget::Ptr> children_;
};

} // namespace gui
