#pragma once

// A choice of one item from a list that drops down when the box is pressed,
// drawn above every other widget as the box's overlay. `onItemSelect` fires
// whenever the selection changes (by the player or by code) with the new index
// and item. Look:
// "BackgroundColor", "TextColor", "BorderColor" (with Hover and Disabled
// variants), "Borders", "Padding", "ArrowColor", "ArrowBackgroundColor",
// "ListBackgroundColor", "ListBorderColor", "ItemBackgroundColorHover",
// "SelectedTextColor", "ItemsToDisplay".

#include "gui/Overlay.hpp"
#include "gui/Signal.hpp"
#include "gui/Widget.hpp"

#include <vector>

namespace gui
{

class ComboBox : public Widget, public Overlay
{
public:
    using Ptr = std::shared_ptr<ComboBox>;

    static Ptr create();

    // The id is the item's text when none is given.
    void addItem(const String& item, const String& id = "");
    void removeAllItems();
    std::size_t getItemCount() const { return items_.size(); }
    const std::vector<String>& getItems() const { return items_; }
    const std::vector<String>& getItemIds() const { return ids_; }

    // False, with the selection unchanged, when there is no such item.
    bool setSelectedItem(const String& item);
    bool setSelectedItemById(const String& id);
    bool setSelectedItemByIndex(std::size_t index);
    void deselectItem();
    // -1 when nothing is selected.
    int getSelectedItemIndex() const { return selected_; }
    String getSelectedItem() const;
    String getSelectedItemId() const;

    // At most this many items show at once in the list (0: as many as fit).
    void setItemsToDisplay(std::size_t count) { itemsToDisplay_ = count; }
    std::size_t getItemsToDisplay() const { return itemsToDisplay_; }

    SignalItem<String> onItemSelect;

    bool takesMouse() const override { return true; }
    void mousePressed(sf::Vector2f position) override;

    // The drop-down list, which the GUI shows above the tree.
    bool isListOpen() const;
    sf::FloatRect getListRect() const;

protected:
    ComboBox();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;

private:
    // The open list. A press on it does nothing: the choice is made on the release.
    const Widget& getOverlayOwner() const override { return *this; }
    sf::FloatRect getOverlayRect() const override { return getListRect(); }
    bool overlayMouseReleased(sf::Vector2f position) override;
    void overlayMouseMoved(sf::Vector2f position) override;
    void overlayMouseWheelScrolled(float delta) override;
    void drawOverlay(RenderContext& context) const override;

    // The item under an absolute position in the open list, -1 for none.
    int listItemAt(sf::Vector2f position) const;
    void select(int index);
    std::size_t visibleRows() const;
    float itemHeight() const;

    std::vector<String> items_;
    std::vector<String> ids_;
    int selected_ = -1;
    std::size_t itemsToDisplay_ = 0;
    // The first item the open list shows, and the one under the mouse.
    std::size_t firstVisible_ = 0;
    int hoveredItem_ = -1;
};

} // namespace gui
