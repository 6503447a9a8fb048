/*
 * Pins each of GameEvent's sixteen alternatives to a fixed index and checks that comparing events
 * compares both the kind and every payload field. The static asserts fail the build if an
 * alternative is added, removed or moved.
 */
#include "game/GameEvent.hpp"

#include "game/CardDatabase.hpp"

#include <gtest/gtest.h>

#include <type_traits>
#include <variant>
#include <vector>

// The events keep their places, including the two that nothing queues.
static_assert(std::variant_size_v<GameEvent> == 16);
static_assert(std::is_same_v<std::variant_alternative_t<0, GameEvent>, MainCardPickedUpGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<1, GameEvent>, MainCardDroppedOnDiscardGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<2, GameEvent>, MainCardSkippedGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<3, GameEvent>, CardDiscardedGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<4, GameEvent>, InventoryCardDiscardedGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<5, GameEvent>, CardUsedOnHealthbarGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<6, GameEvent>, CardUsedOnMainCardGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<7, GameEvent>, PlayerAttackedGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<8, GameEvent>, PlayerDamagedGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<9, GameEvent>, WeaponFiredGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<10, GameEvent>, MainCardDamagedGameEvent>);
static_assert(
    std::is_same_v<std::variant_alternative_t<11, GameEvent>, CardUsedOnAnotherInventoryCardGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<12, GameEvent>, CrimsonHeadRolledGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<13, GameEvent>, MainCardDestroyedGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<14, GameEvent>, ShotLandedGameEvent>);
static_assert(std::is_same_v<std::variant_alternative_t<15, GameEvent>, CardDrawnGameEvent>);

// The rules compare queued events with what they expect; the payload must take
// part in that, field by field.
TEST(GameEvent, EqualityComparesKindAndPayload)
{
    // Designated initialisers here, positional ones below; both must produce the same event.
    const std::vector<GameEvent> queue{
        MainCardDamagedGameEvent{.damage = 2, .slot = 1},
        InventoryCardDiscardedGameEvent{.slot = 0, .position = {90.f, 70.f}},
        CardDiscardedGameEvent{.card = getCardById(CardId::Zombie)},
    };
    // Variant equality compares the held alternative first, then the values, so field order
    // matters: {2, 1} matches and {1, 2} does not.
    EXPECT_EQ(queue[0], GameEvent(MainCardDamagedGameEvent{2, 1}));
    EXPECT_NE(queue[0], GameEvent(MainCardDamagedGameEvent{1, 2}));
    // Same numbers, different kind: a landed shot is not the main card being damaged.
    EXPECT_NE(queue[0], GameEvent(ShotLandedGameEvent{2, 1}));
    // One unit in the position's y is enough to differ.
    EXPECT_NE(queue[1], GameEvent(InventoryCardDiscardedGameEvent{0, {90.f, 71.f}}));

    Card wounded = getCardById(CardId::Zombie);
    wounded.power = 0;
    // The card's power is part of the payload, so a zombie at power 0 differs from the database
    // zombie at power 1.
    EXPECT_NE(queue[2], GameEvent(CardDiscardedGameEvent{wounded}));
}
