/*
 * Pins the BoardAnimation variant: the order of its twenty kinds, the AnimationTimer each kind
 * carries and how it advances, each kind's starting length, the lengths taken from sounds and the
 * effect frame taken from a weapon. It also checks that assigning a new animation to a board
 * replaces the running one, timer included.
 */
#include "game/BoardAnimation.hpp"

#include "game/Board.hpp"
#include "game/CardDatabase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <variant>

// The view dispatches on the index of the running animation, so the order of
// the kinds is part of their contract.
static_assert(std::variant_size_v<BoardAnimation> == 20);
static_assert(std::is_same_v<std::variant_alternative_t<0, BoardAnimation>, SkipCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<1, BoardAnimation>, DiscardInventoryCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<2, BoardAnimation>, TransformMainCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<3, BoardAnimation>, RecycleDiscardPileAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<4, BoardAnimation>, UnlockAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<5, BoardAnimation>, MonsterAttackAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<6, BoardAnimation>, ProjectileAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<7, BoardAnimation>, ShotImpactAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<8, BoardAnimation>, ShotMissedAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<9, BoardAnimation>, InvalidMoveAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<10, BoardAnimation>, DealCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<11, BoardAnimation>, PickUpCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<12, BoardAnimation>, DestroyMainCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<13, BoardAnimation>, HealAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<14, BoardAnimation>, ReturnCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<15, BoardAnimation>, DrawCardAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<16, BoardAnimation>, OutOfAmmoAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<17, BoardAnimation>, FadeInAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<18, BoardAnimation>, GameEndAnimation>);
static_assert(std::is_same_v<std::variant_alternative_t<19, BoardAnimation>, CombineCardsAnimation>);

namespace
{

// Builds one default-constructed value of each alternative by expanding the index pack into
// in_place_index constructions, so with make_index_sequence<20> element i holds kind i.
template <std::size_t... Index>
std::array<BoardAnimation, sizeof...(Index)> everyKind(std::index_sequence<Index...>)
{
    return {BoardAnimation(std::in_place_index<Index>)...};
}

} // namespace

// Each step adds the given microseconds to elapsed and sets progress to elapsed / duration. It
// reports the timer as finished only once elapsed is strictly past the duration. At 500000 of
// 500000 the timer still runs with progress 1; one more microsecond finishes it at 500001 / 500000
// = 1.000002. A step of 0 changes nothing.
TEST(AnimationTimer, FinishesOnlyOnceTheDurationIsPassed)
{
    struct Step
    {
        std::int64_t advance;
        bool finished;
        float progress;
    };
    AnimationTimer timer{.duration = 500000};
    for (const Step& step : {Step{0, false, 0.f}, Step{250000, false, 0.5f}, Step{0, false, 0.5f},
                             Step{250000, false, 1.f}, Step{1, true, 1.000002f}})
    {
        EXPECT_EQ(timer.advance(step.advance), step.finished) << "at " << timer.elapsed;
        EXPECT_FLOAT_EQ(timer.progress, step.progress) << "at " << timer.elapsed;
    }
}

// A default timer has a zero duration. advance(0) leaves elapsed at 0, which is not past the
// duration, so only the first positive step finishes the timer.
TEST(AnimationTimer, ZeroDurationEndsWithTheFirstTimeThatPasses)
{
    AnimationTimer timer;
    EXPECT_FALSE(timer.advance(0));
    EXPECT_TRUE(timer.advance(1));
}

TEST(AnimationTimer, ProgressIsNotClampedInTheLastFrame)
{
    // Overshooting is reported as is: 500000 over a 250000 duration gives progress 2 in the
    // finishing frame.
    AnimationTimer timer{.duration = 250000};
    EXPECT_TRUE(timer.advance(500000));
    EXPECT_FLOAT_EQ(timer.progress, 2.f);
}

// Kinds of fixed length must start with that length; the kinds that follow a
// sound start at 0 and are given theirs by whoever starts them.
TEST(BoardAnimation, EveryKindStartsAtZeroWithItsLength)
{
    // Indexed like the variant above. The zeros at 6, 7, 8 and 19 belong to the projectile,
    // impact, missed and combine kinds.
    constexpr std::array<std::int64_t, 20> durations{
        750000, 500000, 500000, 500000,  500000, 500000, 0,      0,       0,       250000,
        300000, 500000, 500000, 1400000, 500000, 500000, 400000, 1000000, 1000000, 0};
    const auto kinds = everyKind(std::make_index_sequence<20>());
    for (std::size_t index = 0; index < kinds.size(); ++index)
    {
        const AnimationTimer& timer = getTimer(kinds[index]);
        EXPECT_EQ(timer.duration, durations[index]) << "kind " << index;
        EXPECT_EQ(timer.elapsed, 0) << "kind " << index;
        EXPECT_EQ(timer.progress, 0.f) << "kind " << index;
    }
}

// Each length is the sound's length with a floor of 250000 for an impact and 400000 for a miss.
// For example, a 300000 sound gives 300000 and 400000, and a 1200000 sound gives 1200000 for both.
// instantProjectileDuration falls to both floors.
TEST(BoardAnimation, DurationsTakenFromSounds)
{
    struct Case
    {
        std::int64_t sound;
        std::int64_t impact;
        std::int64_t missed;
    };
    for (const Case& c : {Case{0, 250000, 400000}, Case{instantProjectileDuration, 250000, 400000},
                          Case{100000, 250000, 400000}, Case{250000, 250000, 400000},
                          Case{300000, 300000, 400000}, Case{1200000, 1200000, 1200000}})
    {
        EXPECT_EQ(shotImpactDuration(c.sound), c.impact) << c.sound;
        EXPECT_EQ(shotMissedDuration(c.sound), c.missed) << c.sound;
    }
}

// The frame is looked up from the weapon card's illustration index, and both pistols share frame
// 17.
TEST(BoardAnimation, ImpactEffectFollowsTheWeapon)
{
    struct Case
    {
        CardId weapon;
        std::int32_t frame;
    };
    for (const Case& c :
         {Case{CardId::Pistol, 17}, Case{CardId::SilencedPistol, 17}, Case{CardId::Shotgun, 18},
          Case{CardId::Crossbow, 19}, Case{CardId::RocketLauncher, 21}})
        EXPECT_EQ(shotImpactEffectFrame(getCardById(c.weapon).illustrationIndex), c.frame)
            << getCardById(c.weapon).name;
}

TEST(BoardAnimation, GetTimerReachesTheRunningKind)
{
    // getTimer returns a reference into the held HealAnimation. Advancing 700000 of the heal's
    // 1400000 length changes heal.timer to progress 0.5 and leaves livesDelta alone.
    BoardAnimation animation = HealAnimation{.livesDelta = 2};
    getTimer(animation).advance(700000);
    const HealAnimation& heal = std::get<HealAnimation>(animation);
    EXPECT_EQ(heal.timer.elapsed, 700000);
    EXPECT_FLOAT_EQ(heal.timer.progress, 0.5f);
    EXPECT_EQ(heal.livesDelta, 2);
}

TEST(BoardAnimation, StartingAnotherReplacesTheRunningOneEntirely)
{
    // A board starts with no animation. Each assignment replaces the whole value: the second
    // pick-up equals a freshly made one, so the advanced timer is not kept. A different kind
    // arrives with its own untouched 500000 timer.
    Board board;
    EXPECT_FALSE(board.animation.has_value());

    board.animation = PickUpCardAnimation{.slot = 2, .position = {40.f, 150.f}};
    getTimer(*board.animation).advance(300000);
    board.animation = PickUpCardAnimation{.slot = 1, .position = {10.f, 10.f}};
    EXPECT_EQ(std::get<PickUpCardAnimation>(*board.animation),
              (PickUpCardAnimation{.slot = 1, .position = {10.f, 10.f}}));

    board.animation =
        DiscardInventoryCardAnimation{.position = {90.f, 80.f}, .card = getCardById(CardId::Ammo)};
    ASSERT_TRUE(std::holds_alternative<DiscardInventoryCardAnimation>(*board.animation));
    EXPECT_EQ(getTimer(*board.animation), (AnimationTimer{.duration = 500000}));
    EXPECT_EQ(std::get<DiscardInventoryCardAnimation>(*board.animation).card, getCardById(CardId::Ammo));
}
