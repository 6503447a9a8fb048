/*
 * Keeps each container's children as shared pointers and each child's parent_ pointer in step with
 * that list. add takes a widget out of its old parent before appending it, and remove and
 * removeAllWidgets clear the parent pointer and the mouse flags of the whole detached subtree.
 * arrangeChild re-runs the docking pass over the children in add order on every call. widgetAt
 * walks the children last to first, so the widget drawn on top is hit first, and draw clips the
 * children to the inner area. Every change to the child list invalidates layouts.
 */
#include "gui/Container.hpp"

#include "gui/RenderContext.hpp"

#include <algorithm>

namespace gui
{

namespace
{

// Clears the hovered and pressed flags on a detached widget and on everything below it, so nothing
// taken out of the tree keeps either flag set.
void clearMouseState(Widget& widget)
{
    widget.setMouseState(false, false);
    if (auto* container = dynamic_cast<Container*>(&widget))
    {
        for (const Widget::Ptr& child : container->getWidgets())
        {
            clearMouseState(*child);
        }
    }
}

} // namespace

Container::Container(std::string type) : Widget(std::move(type))
{
}

Container::~Container()
{
    // Screens may keep pointers to children that outlive the container.
    for (const Widget::Ptr& child : children_)
    {
        // Children that outlive the container then report no parent instead of pointing at a
        // destroyed object.
        child->parent_ = nullptr;
    }
    invalidateLayouts();
}

void Container::add(const Widget::Ptr& widget, const String& name)
{
    if (!widget || widget.get() == this)
    {
        return;
    }
    // A widget sits in only one child list. Re-adding a widget that is already a child here
    // removes it and appends it again, which moves it to the top of the drawing order.
    if (widget->parent_)
    {
        widget->parent_->remove(widget);
    }
    if (!name.empty())
    {
        widget->setWidgetName(name);
    }
    widget->parent_ = this;
    children_.push_back(widget);
    invalidateLayouts();
    // The widget's surroundings have changed, so it is told to take up its font again.
    widget->fontChanged();
}

// Only clears the widget's own state; callers erase it from children_ first.
void Container::detach(Widget& child)
{
    child.parent_ = nullptr;
    clearMouseState(child);
    invalidateLayouts();
}

bool Container::remove(const Widget::Ptr& widget)
{
    // Matches by pointer and only among direct children; deeper widgets are not searched.
    const auto it = std::find(children_.begin(), children_.end(), widget);
    if (it == children_.end())
    {
        return false;
    }
    // Keep the widget alive past the erase: the caller may hold the only
    // other reference through this very vector.
    const Widget::Ptr keep = *it;
    children_.erase(it);
    detach(*keep);
    return true;
}

void Container::removeAllWidgets()
{
    std::vector<Widget::Ptr> removed;
    // children_ is emptied before any child is detached, and `removed` keeps every child alive
    // until the loop ends.
    removed.swap(children_);
    for (const Widget::Ptr& child : removed)
    {
        detach(*child);
    }
}

Widget::Ptr Container::get(const String& name) const
{
    Widget::Ptr found;
    // The walk is depth first, parent before children. If child A holds a grandchild named "ok"
    // and a later child B is also named "ok", the grandchild is returned. The `!found` test keeps
    // that first match while the walk goes on.
    visit(
        [&](const Widget::Ptr& widget)
        {
            if (!found && widget->getWidgetName() == name)
                found = widget;
        });
    return found;
}

const Widget* Container::findChild(std::string_view name) const
{
    // Only direct children are checked, and the first of several with the same name wins.
    for (const Widget::Ptr& child : children_)
    {
        if (child->getWidgetName() == name)
        {
            return child.get();
        }
    }
    return nullptr;
}

sf::Vector2f Container::getInnerSize() const
{
    // By default the inner area is the whole widget starting at (0,0); containers with borders or
    // padding override these.
    return getSize();
}

sf::Vector2f Container::getChildOffset() const
{
    return innerOrigin();
}

sf::Vector2f Container::innerOrigin() const
{
    return {};
}

std::optional<sf::FloatRect> Container::arrangeChild(const Widget& child) const
{
    // Manual children are left to their own layouts.
    if (child.getAutoLayout() == AutoLayout::Manual)
    {
        return std::nullopt;
    }
    const sf::Vector2f inner = getInnerSize();
    sf::FloatRect free(0, 0, inner.x, inner.y);
    // Visible docked children each take a strip off the side of the free rectangle, in add order.
    // Example: with an inner area of 200x100, a Top child 30 high gets (0,0,200,30) and leaves
    // (0,30,200,70). A Left child 50 wide after it then gets (0,30,50,70) and leaves
    // (50,30,150,70).
    for (const Widget::Ptr& widget : children_)
    {
        const AutoLayout layout = widget->getAutoLayout();
        if (layout == AutoLayout::Manual || layout == AutoLayout::Fill || !widget->isVisible())
        {
            continue;
        }
        const sf::Vector2f size = widget->ownSize();
        sf::FloatRect rect;
        switch (layout)
        {
        case AutoLayout::Top:
            // The min keeps a docked child within what is left, so once the free height reaches 0,
            // later Top and Bottom children get height 0.
            rect = {free.left, free.top, free.width, std::min(size.y, free.height)};
            free.top += rect.height;
            free.height -= rect.height;
            break;
        case AutoLayout::Bottom:
            // Bottom strips sit on the lower edge, so only the free height shrinks and free.top
            // stays.
            rect = {free.left, free.top + free.height - std::min(size.y, free.height), free.width,
                    std::min(size.y, free.height)};
            free.height -= rect.height;
            break;
        case AutoLayout::Left:
        case AutoLayout::Leftmost:
            rect = {free.left, free.top, std::min(size.x, free.width), free.height};
            free.left += rect.width;
            free.width -= rect.width;
            break;
        case AutoLayout::Right:
            rect = {free.left + free.width - std::min(size.x, free.width), free.top,
                    std::min(size.x, free.width), free.height};
            free.width -= rect.width;
            break;
        default:
            break;
        }
        if (widget.get() == &child)
        {
            return rect;
        }
    }
    // What the docked children leave is the Fill children's.
    return free;
}

Widget::Ptr Container::widgetAt(sf::Vector2f position)
{
    if (!isVisible() || !getAbsoluteRect().contains(position))
    {
        return nullptr;
    }
    // A container that claims the position, such as one with a scrollbar over it, keeps it from
    // all its children.
    if (!claimsPosition(position))
    {
        // Children are only hit inside the inner area, so a part of a child that overlaps borders
        // or padding cannot be hit.
        const sf::FloatRect innerArea(getAbsolutePosition() + innerOrigin(), getInnerSize());
        if (innerArea.contains(position))
        {
            for (auto it = children_.rbegin(); it != children_.rend(); ++it)
            {
                const Widget::Ptr child = *it;
                if (!child->isVisible())
                {
                    continue;
                }
                // A child container that finds nothing and does not take the mouse returns null,
                // so the search goes on to the children beneath it.
                if (auto* container = dynamic_cast<Container*>(child.get()))
                {
                    if (Widget::Ptr hit = container->widgetAt(position))
                    {
                        return hit;
                    }
                }
                else if (child->takesMouse() && child->getAbsoluteRect().contains(position))
                {
                    return child;
                }
            }
        }
    }
    // A container that does not take the mouse lets the position fall through to whatever lies
    // under it in the parent.
    return takesMouse() ? shared_from_this() : nullptr;
}

void Container::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    // The background is drawn before the clip is pushed, so it can cover borders and padding.
    drawBackground(context, rect);
    const sf::FloatRect innerArea(rect.left + innerOrigin().x, rect.top + innerOrigin().y, getInnerSize().x,
                                  getInnerSize().y);
    // When pushClip returns false, no child is drawn and popClip is skipped, which keeps pushes
    // and pops paired.
    if (!context.pushClip(innerArea))
    {
        return;
    }
    for (const Widget::Ptr& child : children_)
    {
        child->drawWidget(context);
    }
    context.popClip();
}

void Container::drawBackground(RenderContext&, const sf::FloatRect&) const
{
}

bool Container::claimsPosition(sf::Vector2f) const
{
    return false;
}

void Container::fontChanged()
{
    for (const Widget::Ptr& child : children_)
    {
        child->fontChanged();
    }
}

} // namespace gui
