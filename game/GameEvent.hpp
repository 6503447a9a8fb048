#pragma once

#include "game/Card.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>
#include <variant>

// The discrete decisions of a run. An event says what has just happened; the
// rules engine queues it and handles it later in the same frame. The order of
// the alternatives in GameEvent is fixed.

// The pick-up animation ended: the main card goes into `slot` or combines
// with the card there.
struct MainCardPickedUpGameEvent
{
    std::size_t slot = 0;
    bool operator==(const MainCardPickedUpGameEvent&) const = default;
};

// The main card was dropped on the discard pile: a skip attempt.
struct MainCardDroppedOnDiscardGameEvent
{
    bool operator==(const MainCardDroppedOnDiscardGameEvent&) const = default;
};

// The player got past the main card.
struct MainCardSkippedGameEvent
{
    bool operator==(const MainCardSkippedGameEvent&) const = default;
};

// `card` goes onto the discard pile. Nothing queues it; the discard pile is
// fed by the ends of animations instead.
struct CardDiscardedGameEvent
{
    Card card{};
    bool operator==(const CardDiscardedGameEvent&) const = default;
};

// The card of `slot` was dropped on the discard pile at `position`.
struct InventoryCardDiscardedGameEvent
{
    std::size_t slot = 0;
    sf::Vector2f position;
    bool operator==(const InventoryCardDiscardedGameEvent&) const = default;
};

// The card of `slot` was dropped on the health bar.
struct CardUsedOnHealthbarGameEvent
{
    std::size_t slot = 0;
    bool operator==(const CardUsedOnHealthbarGameEvent&) const = default;
};

// The card of `slot` was dropped on the main card.
struct CardUsedOnMainCardGameEvent
{
    std::size_t slot = 0;
    bool operator==(const CardUsedOnMainCardGameEvent&) const = default;
};

// The main card attacks; when `skipAfterwards`, a surviving player then gets
// past it.
struct PlayerAttackedGameEvent
{
    bool skipAfterwards = false;
    bool operator==(const PlayerAttackedGameEvent&) const = default;
};

// The attack landed: the player loses the main card's power in lives.
struct PlayerDamagedGameEvent
{
    bool skipAfterwards = false;
    bool operator==(const PlayerDamagedGameEvent&) const = default;
};

// The weapon of `slot` fires at the main card.
struct WeaponFiredGameEvent
{
    std::size_t slot = 0;
    bool operator==(const WeaponFiredGameEvent&) const = default;
};

// The main card takes `damage` from the weapon of `slot`.
struct MainCardDamagedGameEvent
{
    std::int32_t damage = 0;
    std::size_t slot = 0;
    bool operator==(const MainCardDamagedGameEvent&) const = default;
};

// The card of `sourceSlot` was dropped on the card of `targetSlot`, which it
// combines with.
struct CardUsedOnAnotherInventoryCardGameEvent
{
    std::size_t sourceSlot = 0;
    std::size_t targetSlot = 0;
    bool operator==(const CardUsedOnAnotherInventoryCardGameEvent&) const = default;
};

// A destroyed monster may leave a crimson head behind.
struct CrimsonHeadRolledGameEvent
{
    bool operator==(const CrimsonHeadRolledGameEvent&) const = default;
};

// The main card lost its last power.
struct MainCardDestroyedGameEvent
{
    bool operator==(const MainCardDestroyedGameEvent&) const = default;
};

// The projectile of the weapon of `slot` reached the main card.
struct ShotLandedGameEvent
{
    std::int32_t damage = 0;
    std::size_t slot = 0;
    bool operator==(const ShotLandedGameEvent&) const = default;
};

// The deck's front card becomes the main card. Nothing queues it; the draw
// animation does this instead.
struct CardDrawnGameEvent
{
    bool operator==(const CardDrawnGameEvent&) const = default;
};

using GameEvent =
    std::variant<MainCardPickedUpGameEvent, MainCardDroppedOnDiscardGameEvent, MainCardSkippedGameEvent,
                 CardDiscardedGameEvent, InventoryCardDiscardedGameEvent, CardUsedOnHealthbarGameEvent,
                 CardUsedOnMainCardGameEvent, PlayerAttackedGameEvent, PlayerDamagedGameEvent,
                 WeaponFiredGameEvent, MainCardDamagedGameEvent, CardUsedOnAnotherInventoryCardGameEvent,
                 CrimsonHeadRolledGameEvent, MainCardDestroyedGameEvent, ShotLandedGameEvent,
                 CardDrawnGameEvent>;
