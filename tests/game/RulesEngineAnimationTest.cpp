/*
 * Drives the rules engine frame by frame through its animations and checks when each one ends,
 * what the board holds at that end, and how long sound-timed animations last. Each test sets
 * board.animation directly or starts one with a drag, then advances time with frame(n). An
 * animation ends only on the frame that takes its elapsed time past its duration. In several tests
 * the next step, such as drawing a card or deciding the run, waits for the following idle frame.
 */
#include "RulesEngineFixture.hpp"

#include <variant>

using namespace hedtest;

namespace
{

class RulesEngineAnimation : public RulesEngineTest
{
};

} // namespace

TEST_F(RulesEngineAnimation, OpeningFadeThenDrawsTheFrontCard)
{
    start({CardId::GreenHerb, CardId::Zombie});
    board.animation = FadeInAnimation{};

    frame(1000000); // exactly the fade's length: not over yet
    EXPECT_TRUE(animating<FadeInAnimation>());
    frame(1);
    EXPECT_FALSE(board.animation.has_value());
    EXPECT_FALSE(board.mainCard.has_value()) << "the fade's end only clears the board";

    markSounds();
    // Only now, on an idle frame with no main card, does the draw start. Its card is placed once
    // the draw's 500000 duration is passed, so frame(500001) lands it.
    frame();
    EXPECT_TRUE(animating<DrawCardAnimation>());
    EXPECT_EQ(lastSound(), "wraithdeck_draw.wav");
    EXPECT_FALSE(board.mainCard.has_value());
    frame(500001);
    ASSERT_TRUE(board.mainCard.has_value());
    EXPECT_EQ(cardIdOf(*board.mainCard), CardId::GreenHerb);
    EXPECT_EQ(cardIdsOf(board.deck), std::vector<CardId>{CardId::Zombie});
}

TEST_F(RulesEngineAnimation, TimerSteps)
{
    // Each case gives a combine a duration and a list of frame lengths, and finished says whether
    // no animation is left afterwards. The table pins down that elapsed time must exceed the
    // duration: 100000 + 200000 reaches 300000 and the combine still runs, while one more unit
    // ends it.
    struct Case
    {
        const char* what;
        std::int64_t duration;
        std::vector<std::int64_t> frames;
        bool finished;
    };
    for (const Case& test : {
             Case{"zero-length frames leave it", 300000, {0, 0, 0}, false},
             Case{"reaching the duration is not enough", 300000, {100000, 200000}, false},
             Case{"the next frame finishes it", 300000, {100000, 200000, 1}, true},
             Case{"a silent combine ends at the first frame", 0, {1}, true},
             Case{"a silent combine waits out a zero frame", 0, {0}, false},
         })
    {
        // Only the duration is set. The reset at the end of the loop keeps one case's animation
        // from leaking into the next.
        board.animation = CombineCardsAnimation{.timer = {.duration = test.duration}};
        for (const std::int64_t step : test.frames)
            frame(step);
        EXPECT_EQ(!board.animation.has_value(), test.finished) << test.what;
        board.animation.reset();
    }
}

TEST_F(RulesEngineAnimation, VaccineDrainsTheInfectionGauge)
{
    board.statistics.turnsTaken = 20;
    board.infection = 20;
    // livesDelta 0 leaves lives alone. The cure runs the gauge from infectionAtStart 20 down to -1
    // across two 700000 frames, a change of -21.
    board.animation = HealAnimation{.livesDelta = 0, .curesInfection = true, .infectionAtStart = 20};

    frame(700000); // halfway: 20 + 0.5 * -21 = 9.5
    // 9.5 is stored as 9, so the gauge drops the fraction.
    EXPECT_EQ(board.infection, 9);
    frame(700000);
    // At 1400000 the full -21 has been applied, but the animation keeps running until one more
    // unit passes.
    EXPECT_EQ(board.infection, -1);
    frame(1);
    EXPECT_FALSE(board.animation.has_value());
    EXPECT_EQ(board.infection, -1);

    frame(); // the next idle frame decides the run
    ASSERT_TRUE(animating<GameEndAnimation>());
    EXPECT_TRUE(std::get<GameEndAnimation>(*board.animation).survived);
    // settle runs the end animation out, after which the run is marked ended with a Survived
    // outcome.
    settle();
    EXPECT_TRUE(board.gameEnded);
    EXPECT_EQ(board.infection, -1) << "the fade showed the turns; the end shows the cure again";
    EXPECT_EQ(engine->getOutcome(), GameOutcome::Survived);
}

TEST_F(RulesEngineAnimation, OpenedLockDealsItsCardsBehindTheDeck)
{
    start({CardId::SpadeDoor, CardId::Zombie}, {{3, {CardId::Crate, CardId::Licker, CardId::RedHerb}}});
    drawCard();
    board.inventory[1] = getCardById(CardId::SpadeKey);

    // Using the key starts the unlock and counts the turn at once, before any frame runs.
    drag(at::slot(1), at::mainCard);
    ASSERT_TRUE(animating<UnlockAnimation>());
    EXPECT_EQ(board.statistics.turnsTaken, 1);

    // Once the 500000 unlock is over, the cards behind the lock are dealt one per
    // DealCardAnimation. Each deal plays the draw sound, and none of them becomes the main card.
    frame(500001);
    int deals = 0;
    while (animating<DealCardAnimation>())
    {
        ++deals;
        EXPECT_FALSE(board.mainCard.has_value());
        EXPECT_EQ(lastSound(), "wraithdeck_draw.wav");
        frame(300001); // each deal chains into the next without an idle frame
    }
    EXPECT_EQ(deals, 3);
    EXPECT_FALSE(board.mainCard.has_value());
    // The dealt cards end up behind the card already in the deck, in their listed order, and
    // incomingCards is emptied.
    EXPECT_EQ(cardIdsOf(board.deck),
              (std::vector<CardId>{CardId::Zombie, CardId::Crate, CardId::Licker, CardId::RedHerb}));
    EXPECT_TRUE(board.incomingCards.empty());
}

TEST_F(RulesEngineAnimation, LockWithNothingBehindItIsSimplyGone)
{
    // With no cards behind the door, ending the unlock leaves no animation, no main card and an
    // empty deck.
    start({CardId::DiamondDoor});
    drawCard();
    board.inventory[1] = getCardById(CardId::DiamondKey);
    drag(at::slot(1), at::mainCard);
    frame(500001);
    EXPECT_FALSE(board.animation.has_value());
    EXPECT_FALSE(board.mainCard.has_value());
    EXPECT_TRUE(board.deck.empty());
}

TEST_F(RulesEngineAnimation, DiscardPileIsRecycledInItsOrder)
{
    start({});
    // The deck is empty, there is no main card, and the discard pile holds three cards, so the
    // next frame must recycle.
    board.discardPile = FixedRecipe::cards({CardId::Licker, CardId::Ammo, CardId::Zombie});
    markSounds();
    frame();
    ASSERT_TRUE(animating<RecycleDiscardPileAnimation>());
    // markSounds makes marker.wav the last sound, so finding it still last proves that recycling
    // played nothing.
    EXPECT_EQ(lastSound(), "marker.wav") << "recycling is silent";
    EXPECT_TRUE(board.discardPile.empty());
    EXPECT_EQ(board.incomingCards.size(), 3u);

    frame(500001);
    // The cards move from incomingCards into the deck only when the 500000 recycle ends. They keep
    // their pile order, so Licker is drawn first.
    EXPECT_EQ(cardIdsOf(board.deck), (std::vector<CardId>{CardId::Licker, CardId::Ammo, CardId::Zombie}));
    EXPECT_TRUE(board.incomingCards.empty());
    drawCard();
    EXPECT_EQ(cardIdOf(board.mainCard.value()), CardId::Licker);
}

TEST_F(RulesEngineAnimation, ShotLengthsFollowTheirSounds)
{
    // Each case gives the weapon's sound lengths and the durations its shot animations should
    // take. A 0.6 pistol sound gives a 600000 impact and a 1.2 launcher sound a 1200000
    // projectile. A 0.1 pistol sound still gets a 250000 impact, and a pistol projectile lasts
    // 1000.
    struct Case
    {
        const char* what;
        std::map<std::string, float> sounds;
        bool launcher;
        bool evaded;
        std::int64_t projectile;
        std::int64_t afterwards; // the impact, or the miss
    };
    for (const Case& test : {
             Case{"a short pistol sound", {{"GUN01.wav", 0.1f}}, false, false, 1000, 250000},
             Case{"a long pistol sound", {{"GUN01.wav", 0.6f}}, false, false, 1000, 600000},
             Case{"a pistol miss", {{"GUN01.wav", 0.9f}}, false, true, 0, 400000},
             Case{"a launcher shot", {{"wraith_decks_launcher.wav", 1.2f}}, true, false, 1200000, 250000},
             Case{"a launcher miss", {{"wraith_decks_launcher.wav", 1.2f}}, true, true, 0, 1200000},
         })
    {
        SCOPED_TRACE(test.what);
        // The engine is reset and the sound set replaced before start, so each case runs on its
        // own sound lengths.
        engine.reset();
        sounds = makeSounds(test.sounds);
        soundPlayer = std::make_unique<SoundPlayer>(*sounds);
        start({CardId::Cerberus});
        drawCard();
        Card weapon = getCardById(test.launcher ? CardId::RocketLauncher : CardId::Pistol);
        weapon.abilityFlags &= ~std::to_underlying(CardAbilityFlag::NegatesEvasion); // so it can miss
        board.inventory[0] = weapon;
        // The case's evaded flag picks -100 or 100 for the evasion balance, which sends every case
        // down one fixed branch.
        board.rollBalances.shotEvasion = test.evaded ? -100 : 100;

        drag(at::slot(0), at::mainCard);
        if (test.evaded)
        {
            ASSERT_TRUE(animating<ShotMissedAnimation>());
            EXPECT_EQ(getTimer(*board.animation).duration, test.afterwards);
            // A miss has no projectile, so only the miss's own duration is checked.
            continue;
        }
        ASSERT_TRUE(animating<ProjectileAnimation>());
        EXPECT_EQ(getTimer(*board.animation).duration, test.projectile);
        // One unit past the projectile's duration hands over to the impact.
        frame(test.projectile + 1);
        ASSERT_TRUE(animating<ShotImpactAnimation>());
        EXPECT_EQ(getTimer(*board.animation).duration, test.afterwards);
    }
}

TEST_F(RulesEngineAnimation, CombineLastsAsLongAsItsSound)
{
    engine.reset();
    sounds = makeSounds({{"crafting.wav", 0.7f}, {"shotgun_reload.wav", 0.35f}});
    soundPlayer = std::make_unique<SoundPlayer>(*sounds);
    start({CardId::GreenHerb});
    drawCard();
    // Slot 0 holds a red herb for the green herb to combine with. The shotgun in slot 1 is emptied
    // so that the ammo in slot 2 can reload it.
    setSlots({{0, CardId::RedHerb}, {1, CardId::Shotgun}, {2, CardId::Ammo}});
    board.inventory[1]->ammo = 0;

    drag(at::mainCard, at::inventory);
    // The green herb taken into the inventory combines once the 500000 pick-up ends, and the
    // combine lasts as long as the 0.7 crafting sound: 700000.
    frame(500001);
    ASSERT_TRUE(animating<CombineCardsAnimation>());
    EXPECT_EQ(getTimer(*board.animation).duration, 700000);
    settle();

    // Ammo dropped on the empty shotgun also combines, timed by the 0.35 reload sound and playing
    // it.
    drag(at::slot(2), at::slot(1));
    ASSERT_TRUE(animating<CombineCardsAnimation>());
    EXPECT_EQ(getTimer(*board.animation).duration, 350000);
    EXPECT_EQ(lastSound(), "shotgun_reload.wav");
}
