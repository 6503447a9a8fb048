/*
 * Checks placeAnimation, which turns the board's running animation into a counted list of pieces
 * (kind, card, position, scale, frame, colour, text) plus an optional camera shake. Each test sets
 * the animation's timer to a chosen progress and compares the pieces with expected values. The
 * fixture board holds a zombie as its main card, and tests that need a deck, incoming cards or
 * lives fill them in before calling place. The curve test pins the easing, flip and lunge
 * functions that these placements are built on.
 */
#include "game/AnimationPlacement.hpp"

#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using Kind = AnimationPiece::Kind;

// Absolute tolerance for vector and curve checks; the lunge curve is checked with a looser 2e-3.
constexpr float tolerance = 1e-4f;

void expectVector(sf::Vector2f actual, sf::Vector2f expected)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Returns a copy of the animation with its timer moved to the given share of its duration:
// progress is stored as given and elapsed is progress times duration, truncated to whole
// microseconds. With a duration of 1000000 and a progress of 0.5, elapsed becomes 500000; with a
// zero duration, elapsed stays 0 whatever the progress.
template <typename AnimationT> AnimationT at(float progress, AnimationT animation = {})
{
    animation.timer.progress = progress;
    animation.timer.elapsed =
        static_cast<std::int64_t>(progress * static_cast<float>(animation.timer.duration));
    return animation;
}

TEST(AnimationCurves, EasingFlipAndLungeHitTheirKeyPoints)
{
    struct Case
    {
        float t;
        float ease;
        float flip;
        float lunge;
    };
    const Case cases[] = {
        {0.f, 0.f, 1.f, 0.f},       {0.2f, 0.032f, 0.36f, -0.5f}, {0.4f, 0.256f, 0.04f, 0.f},
        {0.5f, 0.5f, 0.f, 0.5f},    {0.6f, 0.744f, 0.04f, 1.f},   {0.65f, 0.8285f, 0.09f, 1.f},
        {0.7f, 0.892f, 0.16f, 1.f}, {1.f, 1.f, 1.f, 0.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(easeInOutCubic(c.t), c.ease, tolerance);
        EXPECT_NEAR(flipFactor(c.t), c.flip, tolerance);
        EXPECT_NEAR(monsterLunge(c.t), c.lunge, 2e-3f);
    }
}

// Fixture whose board has a zombie in play. place runs placeAnimation against this board, so a
// test may change the board between calls.
class AnimationPlacementTest : public ::testing::Test
{
protected:
    AnimationPlacementTest() { board.mainCard = getCardById(CardId::Zombie); }

    AnimationPlacement place(const BoardAnimation& animation) { return placeAnimation(animation, board); }

    Board board;
};

TEST_F(AnimationPlacementTest, SkippedCardIsHalfwayToTheDiscardAtHalfTime)
{
    // The expected position is the midpoint of the start {6, 27} and {94, 102}, the discard spot
    // that the discard and recycle tests below land on: (6 + 94) / 2 = 50 and (27 + 102) / 2 =
    // 64.5.
    const AnimationPlacement p = place(at(0.5f, SkipCardAnimation{.position = {6.f, 27.f}}));
    ASSERT_EQ(p.count, 1u);
    EXPECT_EQ(p.pieces[0].kind, Kind::CardFace);
    expectVector(p.pieces[0].position, {50.f, 64.5f});
    expectVector(p.pieces[0].scale, {2.f / 3.f, 2.f / 3.f});
}

TEST_F(AnimationPlacementTest, TransformFlipsFromThePreviousFaceToTheNew)
{
    TransformMainCardAnimation transform{.previousCardId = CardId::Crate};
    // scale.x equals flipFactor(0.25) = (0.5)^2 = 0.25. Before half time the previous face is
    // shown, and after it the new main card is shown.
    const AnimationPlacement first = place(at(0.25f, transform));
    ASSERT_EQ(first.count, 1u);
    EXPECT_EQ(first.pieces[0].card, getCardById(CardId::Crate));
    expectVector(first.pieces[0].position, {34.5f, 24.75f});
    expectVector(first.pieces[0].scale, {0.25f, 1.f});

    // The position matches the one at 0.25, so the flip is symmetric about half time.
    const AnimationPlacement second = place(at(0.75f, transform));
    EXPECT_EQ(second.pieces[0].card, *board.mainCard);
    expectVector(second.pieces[0].position, {34.5f, 24.75f});
}

TEST_F(AnimationPlacementTest, DrawnCardFlipsEdgeOnAtHalfTimeAndLandsFaceUp)
{
    // The drawn card is the deck's first entry, Crate, and not Pistol.
    board.deck = {getCardById(CardId::Crate), getCardById(CardId::Pistol)};
    const AnimationPlacement start = place(at(0.f, DrawCardAnimation{}));
    EXPECT_EQ(start.pieces[0].kind, Kind::CardBack);
    expectVector(start.pieces[0].position, deckPosition);
    expectVector(start.pieces[0].scale, {1.f / 3.f, 1.f / 3.f});

    EXPECT_NEAR(place(at(0.5f, DrawCardAnimation{})).pieces[0].scale.x, 0.f, tolerance);

    const AnimationPlacement end = place(at(1.f, DrawCardAnimation{}));
    ASSERT_EQ(end.count, 1u);
    EXPECT_EQ(end.pieces[0].kind, Kind::CardFace);
    EXPECT_EQ(end.pieces[0].card, getCardById(CardId::Crate));
    expectVector(end.pieces[0].position, {6.f, 27.f});
    expectVector(end.pieces[0].scale, {1.f, 1.f});
}

TEST_F(AnimationPlacementTest, MonsterWindsUpStrikesAndShakesTheCameraFromTheHold)
{
    // Both expected points lie on {6, 27} + lunge * {13, 19}: lunge(0.2) = -0.5 gives {-0.5,
    // 17.5}, and lunge(0.65) = 1 gives {19, 46}. There is no shake during the wind-up.
    const AnimationPlacement windUp = place(at(0.2f, MonsterAttackAnimation{}));
    expectVector(windUp.pieces[0].position, {-0.5f, 17.5f});
    EXPECT_FALSE(windUp.cameraShake);

    const AnimationPlacement hold = place(at(0.65f, MonsterAttackAnimation{}));
    expectVector(hold.pieces[0].position, {19.f, 46.f});
    ASSERT_TRUE(hold.cameraShake);
    // In both checks, the shake lasts 0.4 of the animation's duration: 0.4 * 500000 for the
    // default length and 0.4 * 1000000 for the slow one.
    EXPECT_EQ(hold.cameraShake->asMicroseconds(), 200000);

    MonsterAttackAnimation slow;
    slow.timer.duration = 1000000;
    EXPECT_EQ(place(at(0.6f, slow)).cameraShake->asMicroseconds(), 400000);
}

TEST_F(AnimationPlacementTest, ImpactEffectsStepOnlyForTheRocket)
{
    // With effect frame 21, the frame steps upward as time passes: 23 at half of a one-second run
    // and 25 at 0.99. With effect frame 18, it stays fixed at every progress tried.
    ShotImpactAnimation rocket;
    rocket.effectFrame = 21;
    rocket.timer.duration = 1000000;
    const AnimationPlacement mid = place(at(0.5f, rocket));
    ASSERT_EQ(mid.count, 2u);
    EXPECT_EQ(mid.pieces[1].frame, 23);
    // Past the first quarter second the card no longer shakes.
    expectVector(mid.pieces[0].position, {6.f, 27.f});
    expectVector(mid.pieces[1].position, {36.f, 57.f});
    EXPECT_EQ(place(at(0.99f, rocket)).pieces[1].frame, 25);

    ShotImpactAnimation pistol;
    pistol.effectFrame = 18;
    pistol.timer.duration = 1000000;
    for (const float t : {0.f, 0.1f, 0.5f, 0.9f})
        EXPECT_EQ(place(at(t, pistol)).pieces[1].frame, 18);
    // The card shakes diagonally for the first quarter second.
    const AnimationPlacement early = place(at(0.1f, pistol));
    // The expected shake offset 100000 microseconds into a one-second run, applied equally to x
    // and y.
    const float d = 7.6f * std::sin(4.f);
    expectVector(early.pieces[0].position, {6.f + d, 27.f + d});
    // At full progress only one piece is placed; the effect piece is gone.
    EXPECT_EQ(place(at(1.f, pistol)).count, 1u);
}

TEST_F(AnimationPlacementTest, FadesRunBetweenClearAndOpaque)
{
    EXPECT_EQ(place(at(0.f, FadeInAnimation{})).pieces[0].colour, sf::Color(0, 0, 0, 255));
    EXPECT_EQ(place(at(1.f, FadeInAnimation{})).pieces[0].colour, sf::Color(0, 0, 0, 0));
    // The fade-in mirrors the fade-out's truncated alpha: 255 - 127 at half time.
    EXPECT_EQ(place(at(0.5f, FadeInAnimation{})).pieces[0].colour, sf::Color(0, 0, 0, 128));
    EXPECT_EQ(place(at(1.f, GameEndAnimation{.survived = true})).pieces[0].colour,
              sf::Color(255, 241, 232, 255));
    // When the player has not survived, the fill takes the other colour, and at half time its
    // alpha is 255 * 0.5 = 127.5 truncated to 127. This is the same truncation that the fade-in
    // mirrors.
    EXPECT_EQ(place(at(0.5f, GameEndAnimation{})).pieces[0].colour, sf::Color(255, 0, 77, 127));
    EXPECT_EQ(place(at(0.5f, GameEndAnimation{})).pieces[0].kind, Kind::BoardFill);
}

TEST_F(AnimationPlacementTest, HealMarkerRunsToTheHealedShareOfTheBar)
{
    // One life out of five, healed by one. The marker stays on the heart row at y 150, the same y
    // that heartPosition gives.
    board.lives = 1;
    board.maxLives = 5;
    const HealAnimation heal{.livesDelta = 1};
    const AnimationPlacement end = place(at(1.f, heal));
    ASSERT_EQ(end.count, 2u);
    EXPECT_EQ(end.pieces[1].frame, 16);
    expectVector(end.pieces[1].position, {33.2f, 150.f});
    // Curing an infection sends the marker to x 71 instead of 33.2.
    const AnimationPlacement cure = place(at(1.f, HealAnimation{.livesDelta = 1, .curesInfection = true}));
    expectVector(cure.pieces[1].position, {71.f, 150.f});
    // With no main card, a single piece is placed instead of two.
    board.mainCard.reset();
    EXPECT_EQ(place(at(0.5f, heal)).count, 1u);
}

TEST_F(AnimationPlacementTest, DealtCardFliesToTheDeckUnderTheDeckBack)
{
    // With another card waiting and a non-empty deck there are three pieces: one at the main spot,
    // the dealt card shrunk to a quarter at the deck spot {94, 27}, and last the deck back at that
    // same spot.
    board.incomingCards = {getCardById(CardId::Crate), getCardById(CardId::Crate)};
    board.deck = {getCardById(CardId::Pistol)};
    const AnimationPlacement p = place(at(1.f, DealCardAnimation{}));
    ASSERT_EQ(p.count, 3u);
    expectVector(p.pieces[0].position, {6.f, 27.f});
    expectVector(p.pieces[1].position, {94.f, 27.f});
    expectVector(p.pieces[1].scale, {0.25f, 0.25f});
    expectVector(p.pieces[2].position, {94.f, 27.f});

    // With one incoming card and an empty deck, only one piece is placed.
    board.incomingCards.pop_back();
    board.deck.clear();
    EXPECT_EQ(place(at(0.5f, DealCardAnimation{})).count, 1u);
}

TEST_F(AnimationPlacementTest, FloatingTextsRiseFromTheBoardsMiddle)
{
    // The card is 15 units left of its main spot at half time. The text's x of 64 is half the
    // 128-wide logical board used in the letterbox test.
    const AnimationPlacement dodged = place(at(0.5f, ShotMissedAnimation{}));
    ASSERT_EQ(dodged.count, 2u);
    expectVector(dodged.pieces[0].position, {-9.f, 27.f});
    EXPECT_STREQ(dodged.pieces[1].text, "dodged");
    expectVector(dodged.pieces[1].position, {64.f, 85.f});
    EXPECT_EQ(dodged.pieces[1].colour, sf::Color(255, 236, 39, 255));

    const AnimationPlacement empty = place(at(1.f, OutOfAmmoAnimation{}));
    EXPECT_STREQ(empty.pieces[1].text, "out of ammo");
    // The shake offset at the end of the out-of-ammo animation, applied equally to both axes.
    const float d = 4.f * std::sin(10.f);
    expectVector(empty.pieces[0].position, {6.f + d, 27.f + d});
}

TEST_F(AnimationPlacementTest, CardsFlyBetweenTheirPlacesWithEasing)
{
    // At full progress each card sits at its destination, and a card picked up into slot 2 ends at
    // a third of its size.
    const AnimationPlacement pickUp =
        place(at(1.f, PickUpCardAnimation{.slot = 2, .position = {30.f, 150.f}}));
    expectVector(pickUp.pieces[0].position, {95.f, 182.f});
    expectVector(pickUp.pieces[0].scale, {1.f / 3.f, 1.f / 3.f});

    const AnimationPlacement back = place(at(0.f, ReturnCardAnimation{.position = {40.f, 120.f}}));
    expectVector(back.pieces[0].position, {40.f, 120.f});
    expectVector(back.pieces[0].scale, {0.5f, 0.5f});

    const AnimationPlacement destroyed = place(at(1.f, DestroyMainCardAnimation{}));
    // A destroyed card ends 100 units above the main spot (27 - 100 = -73), shrunk to a tenth.
    expectVector(destroyed.pieces[0].position, {6.f, -73.f});
    expectVector(destroyed.pieces[0].scale, {0.1f, 0.1f});

    const Card herb = getCardById(CardId::GreenHerb);
    const AnimationPlacement discarded =
        place(at(1.f, DiscardInventoryCardAnimation{.position = {10.f, 190.f}, .card = herb}));
    ASSERT_EQ(discarded.count, 2u);
    EXPECT_EQ(discarded.pieces[1].card, herb);
    expectVector(discarded.pieces[1].position, {94.f, 102.f});

    const AnimationPlacement projectile = place(at(0.5f, ProjectileAnimation{}));
    expectVector(projectile.pieces[1].position, {57.f, 78.f});
    EXPECT_EQ(projectile.pieces[1].frame, 20);
}

TEST_F(AnimationPlacementTest, FlipsOverTheirMiddleForLocksAndRecycledPiles)
{
    // At 0.75 the lock shows its back, at the same edge-on position the transform flip uses.
    const AnimationPlacement lock = place(at(0.75f, UnlockAnimation{}));
    EXPECT_EQ(lock.pieces[0].kind, Kind::CardBack);
    expectVector(lock.pieces[0].position, {34.5f, 24.75f});

    board.incomingCards = {getCardById(CardId::GreenHerb)};
    // A recycled pile starts as the first incoming card's face at the discard spot and ends as a
    // card back at the deck spot.
    const AnimationPlacement start = place(at(0.f, RecycleDiscardPileAnimation{}));
    EXPECT_EQ(start.pieces[0].card, getCardById(CardId::GreenHerb));
    expectVector(start.pieces[0].position, {94.f, 102.f});
    const AnimationPlacement end = place(at(1.f, RecycleDiscardPileAnimation{}));
    EXPECT_EQ(end.pieces[0].kind, Kind::CardBack);
    expectVector(end.pieces[0].position, {94.f, 27.f});
}

TEST_F(AnimationPlacementTest, MissingCardsAreLeftOutNotReadFromNothing)
{
    // With no main card, no incoming cards and an empty deck, each kind tried places no piece at
    // all.
    board.mainCard.reset();
    EXPECT_EQ(place(at(0.5f, InvalidMoveAnimation{})).count, 0u);
    EXPECT_EQ(place(at(0.2f, RecycleDiscardPileAnimation{})).count, 0u);
    EXPECT_EQ(place(at(0.8f, DrawCardAnimation{})).count, 0u);
    EXPECT_EQ(place(at(0.5f, CombineCardsAnimation{})).count, 0u);
}

} // namespace
