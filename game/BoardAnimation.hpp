#pragma once

#include "game/AnimationTimer.hpp"
#include "game/Card.hpp"
#include "game/CardId.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>
#include <variant>

// The timed moves of the board. Each kind starts with its timer, followed by
// what drawing it and applying its effect at the end need. Kinds of fixed
// length carry their duration in the timer's default; the kinds that last as
// long as a sound (projectile, shot impact, shot missed, combine) get theirs
// from the starter. The order of the alternatives in BoardAnimation is fixed.

// The main card flies from `position` (the main card area's corner) to the
// discard pile.
struct SkipCardAnimation
{
    AnimationTimer timer{.duration = 750000};
    sf::Vector2f position;
    bool operator==(const SkipCardAnimation&) const = default;
};

// `card`, taken out of its slot, flies from the drop point to the discard pile.
struct DiscardInventoryCardAnimation
{
    AnimationTimer timer{.duration = 500000};
    sf::Vector2f position;
    Card card{};
    bool operator==(const DiscardInventoryCardAnimation&) const = default;
};

// The main card flips from the face of `previousCardId` to its new face; the
// main card already holds the new card while this runs.
struct TransformMainCardAnimation
{
    AnimationTimer timer{.duration = 500000};
    CardId previousCardId = CardId::Empty;
    bool operator==(const TransformMainCardAnimation&) const = default;
};

// The discard pile travels back to the deck.
struct RecycleDiscardPileAnimation
{
    AnimationTimer timer{.duration = 500000};
    bool operator==(const RecycleDiscardPileAnimation&) const = default;
};

// The lock of `pairingTag` opens; its end deals the cards behind it.
struct UnlockAnimation
{
    AnimationTimer timer{.duration = 500000};
    std::int32_t pairingTag = 0;
    bool operator==(const UnlockAnimation&) const = default;
};

// The main card lunges at the player.
struct MonsterAttackAnimation
{
    AnimationTimer timer{.duration = 500000};
    bool skipAfterwards = false;
    bool operator==(const MonsterAttackAnimation&) const = default;
};

// A shot of the weapon of `slot` travels to the main card.
struct ProjectileAnimation
{
    AnimationTimer timer;
    std::int32_t damage = 0;
    std::size_t slot = 0;
    bool operator==(const ProjectileAnimation&) const = default;
};

// The shot hits; `effectFrame` is the first icon of its impact effect.
struct ShotImpactAnimation
{
    AnimationTimer timer;
    std::int32_t damage = 0;
    std::size_t slot = 0;
    std::int32_t effectFrame = 0;
    bool operator==(const ShotImpactAnimation&) const = default;
};

// The monster dodges the shot.
struct ShotMissedAnimation
{
    AnimationTimer timer;
    bool operator==(const ShotMissedAnimation&) const = default;
};

// A card was used where it does nothing.
struct InvalidMoveAnimation
{
    AnimationTimer timer{.duration = 250000};
    bool operator==(const InvalidMoveAnimation&) const = default;
};

// One card of an opened lock goes to the back of the deck.
struct DealCardAnimation
{
    AnimationTimer timer{.duration = 300000};
    bool operator==(const DealCardAnimation&) const = default;
};

// The main card flies from the drop point `position` into inventory `slot`.
struct PickUpCardAnimation
{
    AnimationTimer timer{.duration = 500000};
    std::size_t slot = 0;
    sf::Vector2f position;
    bool operator==(const PickUpCardAnimation&) const = default;
};

// The destroyed main card rises and shrinks away.
struct DestroyMainCardAnimation
{
    AnimationTimer timer{.duration = 500000};
    bool operator==(const DestroyMainCardAnimation&) const = default;
};

// The health bar fills by `livesDelta` (already clamped to the maximum); with
// `curesInfection` the infection drains from `infectionAtStart` to cured.
struct HealAnimation
{
    AnimationTimer timer{.duration = 1400000};
    std::int32_t livesDelta = 0;
    bool curesInfection = false;
    std::int32_t infectionAtStart = 0;
    bool operator==(const HealAnimation&) const = default;
};

// A dropped main card flies back from `position` to its area.
struct ReturnCardAnimation
{
    AnimationTimer timer{.duration = 500000};
    sf::Vector2f position;
    bool operator==(const ReturnCardAnimation&) const = default;
};

// The deck's front card comes into play.
struct DrawCardAnimation
{
    AnimationTimer timer{.duration = 500000};
    bool operator==(const DrawCardAnimation&) const = default;
};

// An empty weapon was used on a monster.
struct OutOfAmmoAnimation
{
    AnimationTimer timer{.duration = 400000};
    bool operator==(const OutOfAmmoAnimation&) const = default;
};

// The board fades in from black at the start of a run.
struct FadeInAnimation
{
    AnimationTimer timer{.duration = 1000000};
    bool operator==(const FadeInAnimation&) const = default;
};

// The board fades out when the run is decided.
struct GameEndAnimation
{
    AnimationTimer timer{.duration = 1000000};
    bool survived = false;
    bool operator==(const GameEndAnimation&) const = default;
};

// Two cards were combined or a weapon reloaded; lasts as long as its sound.
struct CombineCardsAnimation
{
    AnimationTimer timer;
    bool operator==(const CombineCardsAnimation&) const = default;
};

using BoardAnimation =
    std::variant<SkipCardAnimation, DiscardInventoryCardAnimation, TransformMainCardAnimation,
                 RecycleDiscardPileAnimation, UnlockAnimation, MonsterAttackAnimation, ProjectileAnimation,
                 ShotImpactAnimation, ShotMissedAnimation, InvalidMoveAnimation, DealCardAnimation,
                 PickUpCardAnimation, DestroyMainCardAnimation, HealAnimation, ReturnCardAnimation,
                 DrawCardAnimation, OutOfAmmoAnimation, FadeInAnimation, GameEndAnimation,
                 CombineCardsAnimation>;

// The timer every kind starts with.
AnimationTimer& getTimer(BoardAnimation& animation);
const AnimationTimer& getTimer(const BoardAnimation& animation);

// How long a shot of every weapon but the rocket launcher takes to arrive;
// the launcher's takes the length of its launch sound.
inline constexpr std::int64_t instantProjectileDuration = 1000;

// Durations derived from sound lengths (all in microseconds), computed in
// single precision: an impact lasts as long as the weapon's sound but at least
// a quarter second; a miss as long as the projectile but at least 0.4 s.
std::int64_t shotImpactDuration(std::int64_t weaponSoundLength);
std::int64_t shotMissedDuration(std::int64_t projectileDuration);

// The first icon of a weapon's impact effect, chosen by its illustration: the
// pistols, the shotgun and the crossbow have one frame each; anything else (the
// rocket launcher) explodes through a run of frames from 21.
std::int32_t shotImpactEffectFrame(std::int32_t weaponIllustrationIndex);
