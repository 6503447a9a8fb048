#pragma once

// The base of every element of the GUI tree: where it is, how big, what it is
// called, whether it takes input, and its look (a renderer seeded from the
// default theme). Widgets live in shared pointers; the tree holds them and a
// screen may keep its own pointers too.

#include "gui/Basics.hpp"
#include "gui/Font.hpp"
#include "gui/Layout.hpp"
#include "gui/Renderer.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace gui
{

class Container;
class Gui;
class RenderContext;

class Widget : public std::enable_shared_from_this<Widget>
{
public:
    using Ptr = std::shared_ptr<Widget>;
    using ConstPtr = std::shared_ptr<const Widget>;

    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // The theme section the widget takes its look from ("Button", ...).
    const std::string& getWidgetType() const { return type_; }

    void setPosition(const Layout2d& position);
    void setPosition(Layout x, Layout y) { setPosition(Layout2d(std::move(x), std::move(y))); }
    virtual void setSize(const Layout2d& size);
    void setSize(Layout width, Layout height) { setSize(Layout2d(std::move(width), std::move(height))); }
    void setWidth(Layout width) { setSize(Layout2d(std::move(width), size_.y)); }
    void setHeight(Layout height) { setSize(Layout2d(size_.x, std::move(height))); }
    const Layout2d& getPositionLayout() const { return position_; }
    const Layout2d& getSizeLayout() const { return size_; }

    // Resolved against the current tree, in pixels; the position is relative
    // to the parent's area for children.
    sf::Vector2f getPosition() const;
    sf::Vector2f getSize() const;
    sf::Vector2f getAbsolutePosition() const;
    sf::FloatRect getAbsoluteRect() const;

    // Resolved positions and sizes are kept until something changes that can
    // move widgets; the widget layer calls this on every such change, and the
    // GUI before each event and each frame, when the window may have been
    // resized. Anything else a layout might depend on calls it too.
    static void invalidateLayouts();

    // Siblings' layouts may refer to the widget by this name.
    void setWidgetName(const String& name);
    const String& getWidgetName() const { return name_; }

    void setEnabled(bool enabled);
    // False when the widget or any container above it is disabled.
    bool isEnabled() const;
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    void setAutoLayout(AutoLayout layout);
    AutoLayout getAutoLayout() const { return autoLayout_; }

    // 0 takes the GUI's text size.
    virtual void setTextSize(unsigned int size);
    unsigned int getTextSize() const;

    // Without a font of its own the widget uses its GUI's.
    void setFont(const Font& font);
    Font getFont() const;

    Renderer* getRenderer() { return &renderer_; }
    const Renderer* getRenderer() const { return &renderer_; }

    Container* getParent() const { return parent_; }
    // The GUI whose tree holds the widget, if any.
    Gui* getGui() const;

    bool isMouseHovered() const { return hovered_; }
    bool isMouseDown() const { return down_; }

    // Input, as the GUI hands it down; positions are GUI pixels. Only enabled
    // widgets get these.
    virtual void mousePressed(sf::Vector2f position);
    // Sent to the widget that got the press; `onWidget` tells whether the
    // release happened over it.
    virtual void mouseReleased(sf::Vector2f position, bool onWidget);
    // Sent to the widget that got the press while the button is held.
    virtual void mouseDragged(sf::Vector2f position);
    virtual void mouseMoved(sf::Vector2f position);
    // True when the widget used the wheel.
    virtual bool mouseWheelScrolled(float delta, sf::Vector2f position);
    void setMouseState(bool hovered, bool down);

    // Whether the widget reacts to the mouse at all; widgets that do not
    // (labels, plain groups and panels) let clicks through to what lies below.
    virtual bool takesMouse() const { return false; }

    // Draws the widget, unless hidden, with its opacity on top of the inherited one.
    void drawWidget(RenderContext& context) const;

protected:
    explicit Widget(std::string type);

    // The state suffix of the theme's colours: "Disabled", "Down", "Hover" or "".
    std::string_view state() const;

    virtual void draw(RenderContext& context, const sf::FloatRect& rect) const = 0;

    // The size on one axis from the widget's own layouts, before a parent
    // that arranges its children overrides it.
    virtual float computeLength(Axis axis) const;

    // Called when the widget enters a tree or its tree's font changes.
    virtual void fontChanged();

    // Text size for widgets whose theme gives no default.
    static constexpr unsigned int fallbackTextSize = 13;

private:
    friend class Container;

    sf::Vector2f ownSize() const;
    float ownLength(Axis axis) const;

    std::string type_;
    String name_;
    Layout2d position_;
    Layout2d size_;
    Renderer renderer_;
    Font font_;
    Container* parent_ = nullptr;
    AutoLayout autoLayout_ = AutoLayout::Manual;
    unsigned int textSize_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool hovered_ = false;
    bool down_ = false;
    // A resolved value and how long it holds (see Widget.cpp).
    template <typename T> struct Resolved
    {
        std::uint64_t generation = 0;
        // 0: for the whole generation; else only within that resolution pass.
        std::uint64_t pass = 0;
        T value{};
    };

    // Set while the value is being resolved, so that a layout that refers to
    // itself ("width" in a width) reads 0 instead of recursing.
    mutable bool resolvingLength_[2] = {false, false};
    mutable bool resolvingPosition_ = false;
    mutable Resolved<float> resolvedLength_[2];
    mutable Resolved<sf::Vector2f> resolvedSize_;
    mutable Resolved<sf::Vector2f> resolvedPosition_;
    mutable Resolved<sf::Vector2f> resolvedAbsolutePosition_;
};

} // namespace gui
