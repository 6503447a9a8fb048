#pragma once

#include "framework/Rect.hpp"
#include "game/BoardAnimation.hpp"
#include "game/Card.hpp"
#include "game/CardId.hpp"
#include "game/DragState.hpp"
#include "game/GameStatistics.hpp"
#include "game/RollBalances.hpp"
#include "game/Scenario.hpp"
#include "game/ScenarioBuilderInterface.hpp"

#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>

// A card at full scale, in board units. Inventory slots and offered choices
// are a third of it each way.
inline const sf::Vector2f CARD_SIZE{76.f, 114.f};

// The whole state of one run, on the logical board of 128 by 228 units: the
// piles, the inventory, the lives and the infection, the running animation and
// drag, and the board's hit areas. The rules engine changes it, the view draws
// it. It owns its scenario recipe, so it moves but does not copy.
struct Board
{
    // An empty board with no recipe; nothing in it can start a run.
    Board();
    // The start of a run: the recipe's shuffled deck and turn limit, a loaded
    // pistol in the first slot and five lives. Throws std::runtime_error
    // "unsupported scenario" for a value outside the six.
    explicit Board(Scenario scenario);
    // The same start from a recipe of the caller's choosing.
    explicit Board(std::unique_ptr<ScenarioBuilderInterface> recipe);

    // Set when the end-of-run animation has finished.
    bool gameEnded = false;
    std::optional<Card> mainCard;
    // The draw pile; the front card is drawn first.
    std::list<Card> deck;
    std::list<Card> discardPile;
    // Cards waiting to enter the deck: those behind an opened lock, or the
    // recycled discard pile.
    std::list<Card> incomingCards;
    // Follows the turns taken; -1 once cured.
    std::int32_t infection = 0;
    std::int32_t turnLimit = -1;
    std::unique_ptr<ScenarioBuilderInterface> scenarioBuilder;
    std::array<std::optional<Card>, 3> inventory;
    std::int32_t lives = 5;
    std::int32_t maxLives = 5;
    // At most one animation runs; while it does, no input is taken.
    std::optional<BoardAnimation> animation;
    std::optional<DragState> drag;
    // The three cards a taken container offers, present exactly while shown.
    std::optional<std::array<CardId, 3>> choices;

    yiv::Rect mainCardArea{6.f, 27.f, CARD_SIZE.x, CARD_SIZE.y};
    yiv::Rect healthBarArea{0.f, 150.f, 128.f, 24.f};
    yiv::Rect discardArea{83.f, 66.f, 45.f, 81.f};
    yiv::Rect inventoryArea{0.f, 147.f, 128.f, 81.f};
    std::array<yiv::Rect, 3> inventorySlotAreas{slotRect(0, 182.f), slotRect(1, 182.f), slotRect(2, 182.f)};
    std::array<yiv::Rect, 3> choiceAreas{slotRect(0, 109.f), slotRect(1, 109.f), slotRect(2, 109.f)};

    // The slot that would receive the main card if it were taken.
    std::optional<std::size_t> takeSlot;
    bool canTakeMainCard = false;
    GameStatistics statistics;
    RollBalances rollBalances;

private:
    // A third of a card, the k-th of a row of three that starts at x 8.
    static yiv::Rect slotRect(std::size_t k, float y)
    {
        return {8.f + 43.5f * static_cast<float>(k), y, CARD_SIZE.x / 3.f, CARD_SIZE.y / 3.f};
    }
};
