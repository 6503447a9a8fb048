/*
 * Connects a widget tree to a window. A Root group sized to the window holds the tree. Mouse
 * events go to the widget under the mouse, or first to an open overlay. The pressed and hovered
 * widgets are held by weak pointers, so a widget dropped by a handler simply drops out. A press
 * captures its widget: later moves reach it as drags, and the release goes to it along with
 * whether the mouse ended over it. Layouts are invalidated before each event and each draw.
 */
#include "gui/Gui.hpp"

#include "gui/Group.hpp"
#include "gui/RenderContext.hpp"

namespace gui
{

// owning recognises the root by this type. computeLength makes the root exactly the window's size,
// so percentages of the root are percentages of the window.
class Gui::Root : public Group
{
public:
    explicit Root(Gui& owner) : Group("Group"), owner_(owner) {}

    Gui& owner() const { return owner_; }
    // Exposes the protected fontChanged, so the Gui can push a font change through the whole tree.
    void refreshFonts() { fontChanged(); }

protected:
    float computeLength(Axis axis) const override
    {
        return axis == Axis::X ? owner_.getViewSize().x : owner_.getViewSize().y;
    }

private:
    Gui& owner_;
};

// Root keeps a reference to this Gui, and copying is deleted so that reference cannot end up in a
// copy.
Gui::Gui() : root_(std::make_shared<Root>(*this))
{
}

Gui::Gui(sf::RenderWindow& window) : Gui()
{
    setWindow(window);
}

Gui::~Gui()
{
    closeOverlay();
}

void Gui::setWindow(sf::RenderWindow& window)
{
    window_ = &window;
    Widget::invalidateLayouts();
}

sf::Vector2f Gui::getViewSize() const
{
    if (!window_)
    {
        // With no window the root has size zero.
        return {};
    }
    const sf::Vector2u size = window_->getSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Gui::setFont(const Font& font)
{
    font_ = font;
    // Labels that size themselves measure again with the new font.
    root_->refreshFonts();
}

void Gui::add(const Widget::Ptr& widget, const String& name)
{
    root_->add(widget, name);
}

bool Gui::remove(const Widget::Ptr& widget)
{
    // Widgets of another GUI, or in no tree, are refused. A widget at any depth is removed from
    // its own parent.
    if (!widget || widget->getGui() != this)
    {
        return false;
    }
    Container* parent = widget->getParent();
    return parent && parent->remove(widget);
}

void Gui::removeAllWidgets()
{
    // The overlay is closed first, so a popup owned by a removed widget is not left open.
    closeOverlay();
    root_->removeAllWidgets();
}

const std::vector<Widget::Ptr>& Gui::getWidgets() const
{
    return root_->getWidgets();
}

Container::Ptr Gui::getContainer() const
{
    return root_;
}

Widget::Ptr Gui::get(const String& name) const
{
    return root_->get(name);
}

Gui* Gui::owning(const Widget& widget)
{
    const auto* root = dynamic_cast<const Root*>(&widget);
    return root ? &root->owner() : nullptr;
}

void Gui::openOverlay(const std::shared_ptr<Overlay>& overlay)
{
    // Only a weak pointer is kept: the popup stays alive only as long as something else owns it.
    overlay_ = overlay;
}

void Gui::closeOverlay()
{
    overlay_.reset();
}

std::shared_ptr<Overlay> Gui::getOverlay() const
{
    auto overlay = overlay_.lock();
    if (!overlay)
    {
        return nullptr;
    }
    // A popup whose widget was taken out of the tree, disabled or hidden is
    // closed, and stays closed when the widget comes back.
    const Widget& owner = overlay->getOverlayOwner();
    if (owner.getGui() != this || !owner.isEnabled() || !owner.isVisible())
    {
        // The const getter forgets the overlay through the mutable member, so it does not reopen
        // when its widget returns.
        overlay_.reset();
        return nullptr;
    }
    return overlay;
}

Widget::Ptr Gui::widgetAt(sf::Vector2f position) const
{
    return root_->widgetAt(position);
}

void Gui::setHovered(const Widget::Ptr& widget)
{
    const Widget::Ptr previous = hovered_.lock();
    if (previous == widget)
    {
        return;
    }
    if (previous)
    {
        // Only the hover flag changes; each widget keeps its pressed flag.
        previous->setMouseState(false, previous->isMouseDown());
    }
    if (widget)
    {
        widget->setMouseState(true, widget->isMouseDown());
    }
    hovered_ = widget;
}

bool Gui::handleEvent(const sf::Event& event)
{
    // The window may have changed size since the last look.
    Widget::invalidateLayouts();
    switch (event.type)
    {
    case sf::Event::MouseButtonPressed:
        // Only the left button and the vertical wheel are handled; other events return false.
        if (event.mouseButton.button != sf::Mouse::Left)
        {
            return false;
        }
        return mousePressed(
            {static_cast<float>(event.mouseButton.x), static_cast<float>(event.mouseButton.y)});
    case sf::Event::MouseButtonReleased:
        if (event.mouseButton.button != sf::Mouse::Left)
        {
            return false;
        }
        return mouseReleased(
            {static_cast<float>(event.mouseButton.x), static_cast<float>(event.mouseButton.y)});
    case sf::Event::MouseMoved:
        return mouseMoved({static_cast<float>(event.mouseMove.x), static_cast<float>(event.mouseMove.y)});
    case sf::Event::MouseWheelScrolled:
        if (event.mouseWheelScroll.wheel != sf::Mouse::VerticalWheel)
        {
            return false;
        }
        return mouseWheelScrolled(
            event.mouseWheelScroll.delta,
            {static_cast<float>(event.mouseWheelScroll.x), static_cast<float>(event.mouseWheelScroll.y)});
    case sf::Event::MouseLeft:
        setHovered(nullptr);
        return false;
    case sf::Event::LostFocus:
        // A release outside the window never arrives.
        if (const Widget::Ptr pressed = pressed_.lock())
        {
            pressed->setMouseState(pressed->isMouseHovered(), false);
        }
        pressed_.reset();
        return false;
    default:
        return false;
    }
}

bool Gui::mousePressed(sf::Vector2f position)
{
    if (const auto overlay = getOverlay())
    {
        if (overlay->getOverlayRect().contains(position))
        {
            // With nothing captured, the following release goes to the overlay through
            // mouseReleased.
            pressed_.reset();
            overlay->overlayMousePressed(position);
            return true;
        }
        closeOverlay();
        // A press on the widget that opened the popup only closes it.
        if (overlay->getOverlayOwner().getAbsoluteRect().contains(position))
        {
            // Clearing the capture means the release that follows reaches no widget handler.
            pressed_.reset();
            return true;
        }
    }

    const Widget::Ptr target = widgetAt(position);
    setHovered(target);
    // A press whose release never came (it happened outside the window).
    if (const Widget::Ptr stale = pressed_.lock())
    {
        stale->setMouseState(stale->isMouseHovered(), false);
    }
    pressed_.reset();
    // A press on a disabled widget counts as handled but captures nothing.
    if (!target || !target->isEnabled())
    {
        return target != nullptr;
    }
    pressed_ = target;
    target->setMouseState(true, true);
    target->mousePressed(position);
    return true;
}

bool Gui::mouseReleased(sf::Vector2f position)
{
    const Widget::Ptr pressed = pressed_.lock();
    pressed_.reset();

    // The overlay gets the release only when no widget was captured. A press that started on a
    // widget still releases to that widget, even over the list.
    if (const auto overlay = getOverlay(); overlay && !pressed)
    {
        // `overlay` keeps the popup alive while its handler rebuilds the tree.
        return overlay->overlayMouseReleased(position);
    }

    const Widget::Ptr target = widgetAt(position);
    setHovered(target);
    if (!pressed)
    {
        return target != nullptr;
    }
    // The widget stays hovered only if the release happened over it; the second argument of
    // mouseReleased tells the widget the same.
    pressed->setMouseState(pressed == target, false);
    if (pressed->isEnabled())
    {
        pressed->mouseReleased(position, pressed == target);
    }
    return true;
}

bool Gui::mouseMoved(sf::Vector2f position)
{
    if (const auto overlay = getOverlay())
    {
        // The overlay sees every move, even outside its rectangle, and while the mouse is inside
        // the overlay no widget is hovered.
        overlay->overlayMouseMoved(position);
        if (overlay->getOverlayRect().contains(position))
        {
            setHovered(nullptr);
            return true;
        }
    }
    const Widget::Ptr target = widgetAt(position);
    setHovered(target);
    // While a press is captured, moves go only to the pressed widget as drags and count as handled
    // even over empty space.
    if (const Widget::Ptr pressed = pressed_.lock())
    {
        if (pressed->isEnabled())
        {
            pressed->mouseDragged(position);
        }
        return true;
    }
    if (target && target->isEnabled())
    {
        target->mouseMoved(position);
    }
    return target != nullptr;
}

bool Gui::mouseWheelScrolled(float delta, sf::Vector2f position)
{
    if (const auto overlay = getOverlay(); overlay && overlay->getOverlayRect().contains(position))
    {
        overlay->overlayMouseWheelScrolled(delta);
        return true;
    }
    // The innermost enabled widget under the mouse that can use the wheel.
    Widget::Ptr target = widgetAt(position);
    // The wheel bubbles from the widget under the mouse up through its parents until one handler
    // returns true. keepAlive holds the widget through its handler.
    for (Widget* widget = target.get(); widget; widget = widget->getParent())
    {
        if (widget->isEnabled() && widget->takesMouse())
        {
            const Widget::Ptr keepAlive = widget->shared_from_this();
            if (widget->mouseWheelScrolled(delta, position))
            {
                return true;
            }
        }
    }
    return false;
}

void Gui::draw()
{
    if (!window_)
    {
        return;
    }
    Widget::invalidateLayouts();
    // The window's view is saved and restored around drawing. The inner block destroys the context
    // before the view is put back.
    const sf::View previous = window_->getView();
    {
        RenderContext context(*window_, getViewSize());
        root_->drawWidget(context);
        // The overlay is drawn after the tree, so it appears above every widget.
        if (const auto overlay = getOverlay())
        {
            overlay->drawOverlay(context);
        }
    }
    window_->setView(previous);
}

} // namespace gui
