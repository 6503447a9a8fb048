#pragma once

// A strip of tabs of equal width, at most one selected. `onTabSelect` fires
// with the index and text of a newly selected tab. Look: "BackgroundColor"
// (with Hover, Selected and Disabled variants), "TextColor" (likewise),
// "BorderColor", "Borders".

#include "gui/Signal.hpp"
#include "gui/Widget.hpp"

#include <vector>

namespace gui
{

class Tabs : public Widget
{
public:
    using Ptr = std::shared_ptr<Tabs>;

    static Ptr create();

    // Returns the new tab's index.
    std::size_t add(const String& text, bool select = true);
    void removeAll();
    std::size_t getTabsCount() const { return tabs_.size(); }
    const String& getText(std::size_t index) const { return tabs_.at(index); }

    // False, with the selection unchanged, for an index past the end.
    bool select(std::size_t index);
    void deselect() { selected_ = -1; }
    // -1 when no tab is selected.
    int getSelectedIndex() const { return selected_; }

    SignalItem<String> onTabSelect;

    bool takesMouse() const override { return true; }
    void mouseReleased(sf::Vector2f position, bool onWidget) override;
    void mouseMoved(sf::Vector2f position) override;

protected:
    Tabs();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;

private:
    int tabAt(sf::Vector2f position) const;

    std::vector<String> tabs_;
    int selected_ = -1;
    int hoveredTab_ = -1;
};

} // namespace gui
