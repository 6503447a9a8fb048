/*
 * Implements a drop-down list: the closed box shows the selected item and an arrow, and a press
 * opens the list as the GUI's overlay. While the list is open, mouse moves, wheel scrolls and
 * releases reach the overlay methods. Item texts and ids live in two parallel vectors with the
 * same indices. selected_ and hoveredItem_ index into them, with −1 meaning none, and
 * firstVisible_ is the first row shown. The list's place and row count are recomputed from the
 * box's absolute rect on each use, so they follow moves and resizes.
 */
#include "gui/ComboBox.hpp"

#include "gui/Gui.hpp"
#include "gui/RenderContext.hpp"

#include <algorithm>
#include <cmath>

namespace gui
{

ComboBox::ComboBox() : Widget("ComboBox")
{
    // ItemsToDisplay caps the rows shown; a negative value counts as zero, and zero means no cap
    // other than the room on screen.
    itemsToDisplay_ = static_cast<std::size_t>(std::max(0.f, getRenderer()->getNumber("ItemsToDisplay", 0)));
}

ComboBox::Ptr ComboBox::create()
{
    return Ptr(new ComboBox());
}

void ComboBox::addItem(const String& item, const String& id)
{
    items_.push_back(item);
    // An empty id falls back to the item text, so both vectors always grow together.
    ids_.push_back(id.empty() ? item : id);
}

void ComboBox::removeAllItems()
{
    items_.clear();
    ids_.clear();
    // Clears the selection, the scroll and the hover without emitting onItemSelect.
    selected_ = -1;
    firstVisible_ = 0;
    hoveredItem_ = -1;
}

bool ComboBox::setSelectedItem(const String& item)
{
    // When several items share a text, the first match wins.
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
    {
        return false;
    }
    select(static_cast<int>(it - items_.begin()));
    return true;
}

bool ComboBox::setSelectedItemById(const String& id)
{
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    if (it == ids_.end())
    {
        return false;
    }
    select(static_cast<int>(it - ids_.begin()));
    return true;
}

bool ComboBox::setSelectedItemByIndex(std::size_t index)
{
    if (index >= items_.size())
    {
        return false;
    }
    select(static_cast<int>(index));
    return true;
}

void ComboBox::deselectItem()
{
    // Unlike select, this emits nothing.
    selected_ = -1;
}

void ComboBox::select(int index)
{
    // Reselecting the current index emits nothing.
    if (index == selected_)
    {
        return;
    }
    selected_ = index;
    // A handler may rebuild the GUI and drop this box; it stays alive until
    // the signal is done.
    const Widget::Ptr keepAlive = shared_from_this();
    // Callers pass an index already found in or checked against items_, so the lookup stays in
    // range.
    onItemSelect.emit(static_cast<std::size_t>(index), items_[static_cast<std::size_t>(index)]);
}

String ComboBox::getSelectedItem() const
{
    // Gives an empty text when nothing is selected.
    return selected_ < 0 ? String() : items_[static_cast<std::size_t>(selected_)];
}

String ComboBox::getSelectedItemId() const
{
    return selected_ < 0 ? String() : ids_[static_cast<std::size_t>(selected_)];
}

void ComboBox::mousePressed(sf::Vector2f)
{
    Gui* gui = getGui();
    // A box without items never opens. A press while the list is open closes it, so pressing the
    // box toggles the list.
    if (!gui || items_.empty())
    {
        return;
    }
    if (isListOpen())
    {
        gui->closeOverlay();
        return;
    }
    const std::size_t rows = visibleRows();
    // For example, ten items, four rows and item 7 selected give min(7 − 2, 10 − 4) = 5, so rows 5
    // to 8 show; item 9 gives min(7, 6) = 6.
    const std::size_t selected = selected_ < 0 ? 0 : static_cast<std::size_t>(selected_);
    // Open with the selected item in view.
    firstVisible_ = std::min(selected >= rows / 2 ? selected - rows / 2 : 0, items_.size() - rows);
    // The selected row starts highlighted until the mouse moves over the list.
    hoveredItem_ = selected_;
    gui->openOverlay(std::static_pointer_cast<ComboBox>(shared_from_this()));
}

bool ComboBox::isListOpen() const
{
    const Gui* gui = getGui();
    // The list counts as open only while this very box is the GUI's overlay.
    return gui && gui->getOverlay().get() == static_cast<const Overlay*>(this);
}

float ComboBox::itemHeight() const
{
    // List rows are as tall as the closed box, rounded, and at least one pixel.
    return std::max(1.f, std::round(getSize().y));
}

std::size_t ComboBox::visibleRows() const
{
    if (items_.empty())
    {
        return 0;
    }
    std::size_t rows = items_.size();
    if (itemsToDisplay_ > 0)
    {
        rows = std::min(rows, itemsToDisplay_);
    }
    const Gui* gui = getGui();
    if (gui)
    {
        const sf::FloatRect box = getAbsoluteRect();
        // Room is the larger of the spaces above and below the box, because the list may hang
        // either way.
        const float room = std::max(box.top, gui->getViewSize().y - box.top - box.height);
        const Outline borders = getRenderer()->getBorders();
        // For example, 110 pixels of room, 1-pixel borders and 24-pixel rows give floor(108 / 24)
        // = 4 rows. At least one row is always kept, even when none fits.
        const float fit = std::floor((room - borders.top - borders.bottom) / itemHeight());
        rows = std::min(rows, static_cast<std::size_t>(std::max(1.f, fit)));
    }
    return rows;
}

sf::FloatRect ComboBox::getListRect() const
{
    const sf::FloatRect box = getAbsoluteRect();
    const Outline borders = getRenderer()->getBorders();
    const float height = static_cast<float>(visibleRows()) * itemHeight() + borders.top + borders.bottom;
    const Gui* gui = getGui();
    // Without a GUI, below equals the list's height, so the list always hangs below the box.
    const float below = gui ? gui->getViewSize().y - box.top - box.height : height;
    // The list hangs below the box unless only the room above it is enough.
    const bool above = height > below && box.top > below;
    // The list shares the box's edge so the two read as one.
    const float top = above ? box.top - height + borders.bottom : box.top + box.height - borders.top;
    return {box.left, top, box.width, height};
}

int ComboBox::listItemAt(sf::Vector2f position) const
{
    const sf::FloatRect list = getListRect();
    // Only the area inside the list's borders maps to items.
    const sf::FloatRect inside = getRenderer()->getBorders().shrink(list);
    if (!inside.contains(position))
    {
        return -1;
    }
    const auto row = static_cast<std::size_t>((position.y - inside.top) / itemHeight());
    // The row is clamped to the last visible one, and the resulting index is then checked against
    // the item count.
    const std::size_t index = firstVisible_ + std::min(row, visibleRows() - 1);
    return index < items_.size() ? static_cast<int>(index) : -1;
}

bool ComboBox::overlayMouseReleased(sf::Vector2f position)
{
    const int index = listItemAt(position);
    if (index < 0)
    {
        // A release on the list's border selects nothing but still reports true because it lies on
        // the list; anywhere else reports false.
        return getListRect().contains(position);
    }
    if (Gui* gui = getGui())
    {
        // The overlay is closed before selecting, so onItemSelect handlers already see the list
        // closed.
        gui->closeOverlay();
    }
    setSelectedItemByIndex(static_cast<std::size_t>(index));
    return true;
}

void ComboBox::overlayMouseMoved(sf::Vector2f position)
{
    // Off the items this gives −1, which clears the highlight.
    hoveredItem_ = listItemAt(position);
}

void ComboBox::overlayMouseWheelScrolled(float delta)
{
    const std::size_t rows = visibleRows();
    // Nothing scrolls when every item already fits.
    if (rows >= items_.size())
    {
        return;
    }
    // A positive delta moves the view up: first row 3 with delta 1 becomes 2. The result stays
    // between 0 and the item count minus the visible rows.
    const long steps = std::lround(delta);
    const long first =
        std::clamp(static_cast<long>(firstVisible_) - steps, 0L, static_cast<long>(items_.size() - rows));
    firstVisible_ = static_cast<std::size_t>(first);
}

void ComboBox::draw(RenderContext& context, const sf::FloatRect& rect) const
{
    const Renderer& renderer = *getRenderer();
    // While the list is open the box keeps its Hover look.
    const std::string_view current = isListOpen() ? "Hover" : state();
    const Outline borders = renderer.getBorders();
    const sf::FloatRect inside = borders.shrink(rect);
    context.fillRect(inside, renderer.getColor("BackgroundColor", current, Color(48, 48, 48)));

    // The arrow sits in a square at the right end.
    const float arrowSide = inside.height;
    const sf::FloatRect arrowBox(inside.left + inside.width - arrowSide, inside.top, arrowSide, arrowSide);
    context.fillRect(arrowBox, renderer.getColor("ArrowBackgroundColor", current, Color::Transparent));
    // For example, an arrowSide of 24 gives 3-pixel blocks. Rows of 5, 3 and 1 blocks, each
    // shifted one block right, then form a 15 by 9 triangle pointing down.
    const float block = std::max(1.f, std::floor(arrowSide / 8));
    const int rows = 3;
    const float arrowLeft = std::round(arrowBox.left + (arrowBox.width - block * (2 * rows - 1)) / 2);
    const float arrowTop = std::round(arrowBox.top + (arrowBox.height - block * rows) / 2);
    const Color arrowColor = renderer.getColor("ArrowColor", current, Color::White);
    for (int row = 0; row < rows; ++row)
    {
        // When the list hangs above the box, the rows are drawn in reverse so the arrow points up.
        const float flip = isListOpen() && getListRect().top < rect.top ? static_cast<float>(rows - 1 - row)
                                                                        : static_cast<float>(row);
        context.fillRect({arrowLeft + static_cast<float>(row) * block, arrowTop + flip * block,
                          block * static_cast<float>(2 * (rows - row) - 1), block},
                         arrowColor);
    }
    context.drawBorders(rect, borders, renderer.getColor("BorderColor", current, Color::White));

    const Font font = getFont();
    if (font && selected_ >= 0)
    {
        const sf::FloatRect textArea = renderer.getPadding().shrink(
            {inside.left, inside.top, std::max(0.f, inside.width - arrowSide), inside.height});
        // The text is clipped to the part of the box left of the arrow square; when the clip
        // cannot be pushed, the text is skipped.
        if (context.pushClip(
                {inside.left, inside.top, std::max(0.f, inside.width - arrowSide), inside.height}))
        {
            context.drawTextLine(*font.get(), getTextSize(), items_[static_cast<std::size_t>(selected_)],
                                 textArea, HorizontalAlignment::Left,
                                 renderer.getColor("TextColor", current, Color::White));
            context.popClip();
        }
    }
}

void ComboBox::drawOverlay(RenderContext& context) const
{
    const Renderer& renderer = *getRenderer();
    const sf::FloatRect list = getListRect();
    const Outline borders = renderer.getBorders();
    const sf::FloatRect inside = borders.shrink(list);
    // The list is drawn at the box's renderer opacity, and the previous opacity is restored at the
    // end so later drawing is unaffected.
    const float previousOpacity = context.opacity();
    context.setOpacity(renderer.getOpacity());
    context.fillRect(inside, renderer.getColor("ListBackgroundColor", Color::Black));
    const Font font = getFont();
    const std::size_t rows = visibleRows();
    const float height = itemHeight();
    // The loop stops at whichever ends first, the visible rows or the items.
    for (std::size_t row = 0; row < rows && firstVisible_ + row < items_.size(); ++row)
    {
        const std::size_t index = firstVisible_ + row;
        const sf::FloatRect item(inside.left, inside.top + static_cast<float>(row) * height, inside.width,
                                 height);
        const bool hovered = static_cast<int>(index) == hoveredItem_;
        const bool selected = static_cast<int>(index) == selected_;
        if (hovered)
        {
            context.fillRect(item, renderer.getColor("ItemBackgroundColorHover", Color(80, 80, 80)));
        }
        if (font)
        {
            // Selected text uses SelectedTextColor, falling back to the renderer's text colour.
            // Other rows use TextColor, in its Hover variant while hovered.
            const Color color = selected
                                    ? renderer.getColor("SelectedTextColor", renderer.getTextColor())
                                    : renderer.getColor("TextColor", hovered ? "Hover" : "", Color::White);
            context.drawTextLine(*font.get(), getTextSize(), items_[index],
                                 renderer.getPadding().shrink(item), HorizontalAlignment::Left, color);
        }
    }
    // How far the list is scrolled, as a thin bar along its right edge.
    if (rows < items_.size())
    {
        const float barWidth = std::max(2.f, std::floor(height / 8));
        // For example, 96 pixels inside the borders with four of ten rows showing give a bar 38.4
        // long. Its top moves from 0 to 57.6 as the first row goes from 0 to 6.
        const float length = inside.height * static_cast<float>(rows) / static_cast<float>(items_.size());
        const float top = inside.top + (inside.height - length) * static_cast<float>(firstVisible_) /
                                           static_cast<float>(items_.size() - rows);
        context.fillRect({inside.left + inside.width - barWidth, top, barWidth, length},
                         renderer.getColor("ArrowColor", Color::White));
    }
    // ListBorderColor falls back to the box's BorderColor.
    context.drawBorders(list, borders,
                        renderer.getColor("ListBorderColor", renderer.getColor("BorderColor")));
    context.setOpacity(previousOpacity);
}

} // namespace gui
