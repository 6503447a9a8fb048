/*
 * Maps board state to the view's positions and sheet frames without changing it. A drag from a
 * slot is judged against the main card, health bar, discard pile and other slots, and one from the
 * main card against the discard pile and inventory. The HUD helpers scale lives and infection onto
 * the bar.
 */
#include "game/BoardLayout.hpp"

#include "framework/Letterbox.hpp"
#include "game/CardRules.hpp"

#include <cmath>
#include <limits>
#include <optional>

sf::Vector2f rowCardPosition(std::size_t k, float y)
{
    return {8.f + 43.5f * static_cast<float>(k), y};
}

yiv::AnimatedView createLetterboxedView(sf::Vector2f targetSize, sf::Vector2f logicalSize)
{
    return yiv::AnimatedView(yiv::fitLetterbox(logicalSize, targetSize).getViewport(), logicalSize);
}

namespace
{

int mainCardHoverFrame(const Board& board, sf::Vector2f p)
{
    if (board.discardArea.contains(p))
        return 3;
    // The health bar lies inside the inventory area and is not a target for
    // the main card, so the overlap counts as the inventory.
    if (board.inventoryArea.contains(p))
        return board.canTakeMainCard ? 12 : 13;
    return 0;
}

// The first area that contains the point decides, in the order of the checks below.
int inventoryCardHoverFrame(const Board& board, std::size_t draggedSlot, sf::Vector2f p)
{
    const std::optional<Card>& dragged = board.inventory[draggedSlot];
    // A drag from a slot that holds no card highlights nothing.
    if (!dragged)
        return 0;
    if (board.mainCardArea.contains(p))
        return canUseCardOn(*dragged, board.mainCard) ? 1 : 2;
    if (board.healthBarArea.contains(p))
        return hasType(*dragged, CardTypeFlag::Healing) ? 4 : 5;
    if (board.discardArea.contains(p))
        return 3;
    for (std::size_t j = 0; j < board.inventory.size(); ++j)
    {
        if (j == draggedSlot || !board.inventory[j] || !board.inventorySlotAreas[j].contains(p))
            continue;
        // Occupied slot j gives 6 + 2j when the pair combines and 7 + 2j otherwise, so slot 2
        // gives 10 or 11; empty slots and the dragged card's own slot are passed over.
        const int first = 6 + 2 * static_cast<int>(j);
        return canCombineCards(*board.inventory[j], *dragged) ? first : first + 1;
    }
    return 0;
}

} // namespace

int getHoverBackgroundFrame(const Board& board)
{
    if (!board.drag)
        return 0;
    const DragState& drag = *board.drag;
    // A slot index beyond the inventory is not read; such a drag falls through to the main-card
    // check.
    if (drag.slot && *drag.slot < board.inventory.size())
        return inventoryCardHoverFrame(board, *drag.slot, drag.position);
    if (drag.fromMainCard)
        return mainCardHoverFrame(board, drag.position);
    return 0;
}

int getCardBackgroundFrame(const Card& card)
{
    if (card.power == 0)
        return 2;
    return hasType(card, CardTypeFlag::Weapon) ? 4 : 3;
}

int getPowerIconFrame(const Card& card)
{
    if (hasType(card, CardTypeFlag::Monster))
        return 7;
    if (hasType(card, CardTypeFlag::Healing))
        return 8;
    if (hasType(card, CardTypeFlag::Weapon))
        return 9;
    return 10;
}

std::int32_t visibleHearts(const Board& board)
{
    std::int32_t hearts = board.lives;
    if (board.animation)
    {
        // The extra hearts are livesDelta times progress, truncated: a delta of 3 at progress 0.5
        // adds 1.
        if (const auto* heal = std::get_if<HealAnimation>(&*board.animation))
            hearts += static_cast<std::int32_t>(static_cast<float>(heal->livesDelta) * heal->timer.progress);
    }
    return hearts;
}

sf::Vector2f heartPosition(std::int32_t index, std::int32_t maxLives)
{
    // With 5 lives a cell is 14.2 units wide and heart 0 starts at x 10.1, which centres an icon
    // at most 10 wide in its cell.
    const float cell = 71.f / static_cast<float>(maxLives);
    return {8.f + cell / 2.f - std::min(10.f, cell) / 2.f + static_cast<float>(index) * cell, 150.f};
}

std::int32_t infectionPercent(std::int32_t infection, std::int32_t turnLimit)
{
    // An infection of 30 against a limit of 120 gives 25; the cast truncates toward zero.
    const float percent = static_cast<float>(infection) * 100.f / static_cast<float>(turnLimit);
    // Only a limit of zero leaves the range of an int here.
    if (!std::isfinite(percent))
        return 0;
    return static_cast<std::int32_t>(percent);
}
