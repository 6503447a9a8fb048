/*
 * Tests the rules engine's handlers and the balanced roll they use, mostly by driving a run the
 * way a player would: a drag of touches over a few frames, then settle() until the animation ends.
 * Each table-driven case calls start() again for a fresh board and engine, draws the main card,
 * then sets RollBalances counters far out so that each roll's result is fixed. Checks read the
 * board's lives, inventory, piles, statistics and current animation, the sound played last, and
 * the event queue after dispatch. The balanced-roll tests seed rand() and replay it to predict
 * each result.
 */
#include "RulesEngineFixture.hpp"
#include "game/BalancedRoll.hpp"
#include "game/CardRules.hpp"

#include <cstdlib>
#include <stdexcept>
#include <variant>

using namespace hedtest;

namespace
{

// Adds counters that force roll results and a one-call shot to the drag-and-frame fixture.
class RulesEngineHandlers : public RulesEngineTest
{
protected:
    // Counters far enough out force a roll's result whatever rand() gives.
    static constexpr std::int32_t alwaysHigh = 100;
    // With the rule checked below, rand() % n + counter >= threshold, e.g. n = 3 and threshold =
    // 2: 100 + 0 already reaches 2, and -100 + 2 never does. A roll moves its counter by one, so a
    // forced counter only drifts to 99 or -99 in a test.
    static constexpr std::int32_t alwaysLow = -100;

    // Drags the weapon in the slot onto the main card, then lets the shot and all that follows
    // play out. Slot 0 is the default.
    void fire(std::size_t slot = 0)
    {
        drag(at::slot(slot), at::mainCard);
        settle();
    }
};

} // namespace

// Each case is n, threshold and starting counter. For {3, 1, -3}, rand() % 3 gives 0 to 2, and at
// most 2 - 3 = -1 < 1, so every seed yields low and the counter rises to -2.
TEST(BalancedRoll, FollowsRandAndMovesItsCounterAgainstTheResult)
{
    struct Case
    {
        std::int32_t n, threshold, counter;
    };
    for (const Case& test : {Case{2, 1, 0}, Case{3, 1, 0}, Case{3, 2, 0}, Case{4, 3, 0}, Case{3, 1, 2},
                             Case{3, 1, -3}, Case{4, 3, -1}})
    {
        for (unsigned seed : {1u, 7u, 12345u})
        {
            // The expected result uses up one rand() value, so the generator is seeded again and
            // balancedRoll sees that same value.
            std::srand(seed);
            const bool expected = std::rand() % test.n + test.counter >= test.threshold;
            std::srand(seed);
            std::int32_t counter = test.counter;
            EXPECT_EQ(balancedRoll(test.n, test.threshold, counter), expected)
                << test.n << '/' << test.threshold << '/' << test.counter << " seed " << seed;
            // A high result lowers the counter and a low one raises it, which makes the opposite
            // result more likely next time.
            EXPECT_EQ(counter, test.counter + (expected ? -1 : 1));
        }
    }
}

// A 1-in-2 roll repeated 5000 times from a fixed seed. By the rule above, starting from counter 0,
// a high result leaves -1; then rand() % 2 - 1 cannot reach 1, so the next roll is low and the
// counter returns to 0.
TEST(BalancedRoll, DampsStreaks)
{
    std::srand(2024);
    std::int32_t counter = 0;
    int longestStreak = 0;
    int streak = 0;
    bool previous = false;
    for (int roll = 0; roll < 5000; ++roll)
    {
        const bool high = balancedRoll(2, 1, counter);
        // A streak counts equal results in a row; the first roll counts as 1 unless it is low,
        // because previous starts false.
        streak = high == previous ? streak + 1 : 1;
        previous = high;
        longestStreak = std::max(longestStreak, streak);
        ASSERT_GE(counter, -2);
        ASSERT_LE(counter, 2);
    }
    EXPECT_LE(longestStreak, 3);
}

// Dropping the main card on the discard rolls for a catch using the counter for its kind: plain,
// blind or vigilant. A silenced pistol in slot 2 switches the roll to catchBoostsDodge instead. A
// caught monster starts an attack that skips afterwards. Any other result skips at once and takes
// a turn.
TEST_F(RulesEngineHandlers, SkipRollsTheCatchOfItsKind)
{
    struct Case
    {
        const char* what;
        CardId mainCard;
        bool silencedPistol;
        // A member pointer, so that one table can choose which counter a case forces and checks.
        std::int32_t RollBalances::*counter;
        bool caught;
    };
    for (const Case& test : {
             Case{"an item uses the plain roll and never attacks", CardId::Ammo, false,
                  &RollBalances::catchPlain, false},
             Case{"a zombie, plain", CardId::Zombie, false, &RollBalances::catchPlain, true},
             Case{"a licker is blind", CardId::Licker, false, &RollBalances::catchBlind, true},
             Case{"a cerberus is vigilant", CardId::Cerberus, false, &RollBalances::catchVigilant, true},
             Case{"a tyrant is vigilant", CardId::Tyrant, false, &RollBalances::catchVigilant, true},
             Case{"the silenced pistol overrides vigilance", CardId::Tyrant, true,
                  &RollBalances::catchBoostsDodge, true},
             Case{"the silenced pistol overrides blindness", CardId::Licker, true,
                  &RollBalances::catchBoostsDodge, false},
         })
    {
        SCOPED_TRACE(test.what);
        start({test.mainCard});
        if (test.silencedPistol)
            board.inventory[2] = getCardById(CardId::SilencedPistol);
        drawCard();
        const std::int32_t forced = test.caught ? alwaysHigh : alwaysLow;
        // Caught cases force the counter high and escapes force it low. Both values are far enough
        // out that rand() cannot change the result.
        board.rollBalances.*test.counter = forced;
        const RollBalances before = board.rollBalances;

        markSounds();
        drag(at::mainCard, at::discard);
        // The roll moves the counter against its result, e.g. a forced 100 that catches becomes
        // 99.
        EXPECT_EQ(board.rollBalances.*test.counter, forced + (test.caught ? -1 : 1));
        // Puts the forced value back into a copy so that every other counter can be compared with
        // its value before the drag.
        RollBalances others = board.rollBalances;
        others.*test.counter = forced;
        EXPECT_EQ(others, before) << "only the roll of its kind moves";
        // The drag's frames have already dispatched everything the drop queued.
        EXPECT_TRUE(events.empty());

        // Only a monster attacks when caught. The item case is never caught.
        const bool attacked = test.caught && hasType(getCardById(test.mainCard), CardTypeFlag::Monster);
        if (attacked)
        {
            ASSERT_TRUE(animating<MonsterAttackAnimation>());
            EXPECT_TRUE(std::get<MonsterAttackAnimation>(*board.animation).skipAfterwards);
            EXPECT_EQ(lastSound(), getCardById(test.mainCard).sound);
            // The attack itself takes no turn; the skip that follows it does.
            EXPECT_EQ(board.statistics.turnsTaken, 0);
        }
        else
        {
            ASSERT_TRUE(animating<SkipCardAnimation>());
            EXPECT_EQ(std::get<SkipCardAnimation>(*board.animation).position, board.mainCardArea.position);
            EXPECT_EQ(lastSound(), "wraithdeck_skip.wav");
            EXPECT_EQ(board.statistics.turnsTaken, 1);
        }
    }
}

// The blind catch is forced for a licker. The attack takes 3 of the 5 lives, and the skip follows
// before the licker goes to the discard pile.
TEST_F(RulesEngineHandlers, CaughtPlayerIsHitThenGetsAway)
{
    start({CardId::Licker, CardId::Ammo});
    drawCard();
    board.rollBalances.catchBlind = alwaysHigh;
    drag(at::mainCard, at::discard);
    // One frame just over half a second long carries the attack through to its hit.
    frame(500001); // the attack lands
    EXPECT_EQ(board.lives, 2);
    EXPECT_EQ(board.statistics.damageTaken, 3);
    ASSERT_TRUE(animating<SkipCardAnimation>());
    EXPECT_EQ(board.statistics.turnsTaken, 1);
    settle();
    EXPECT_EQ(cardIdsOf(board.discardPile), std::vector<CardId>{CardId::Licker});
}

// Every catch counter is forced high and only one life is left, so the attack kills. The next
// frame starts the losing end animation, and the outcome then names the monster that attacked.
TEST_F(RulesEngineHandlers, DeathByEachMonster)
{
    struct Case
    {
        CardId monster;
        GameOutcome outcome;
    };
    for (const Case& test : {Case{CardId::Zombie, GameOutcome::KilledByZombie},
                             Case{CardId::CrimsonHead, GameOutcome::KilledByCrimsonHead},
                             Case{CardId::Licker, GameOutcome::KilledByLicker},
                             Case{CardId::Cerberus, GameOutcome::KilledByCerberus},
                             Case{CardId::Tyrant, GameOutcome::KilledByTyrant}})
    {
        start({test.monster, CardId::Ammo});
        drawCard();
        board.lives = 1;
        // The named counters catch whatever the monster's kind. The other counters keep their
        // defaults.
        board.rollBalances = {
            .catchPlain = alwaysHigh, .catchBlind = alwaysHigh, .catchVigilant = alwaysHigh};
        drag(at::mainCard, at::discard);
        frame(500001);
        EXPECT_LE(board.lives, 0);
        EXPECT_EQ(board.statistics.turnsTaken, 0) << "a caught skip is no turn";
        EXPECT_FALSE(board.animation.has_value());
        EXPECT_EQ(cardIdOf(board.mainCard.value()), test.monster) << "the monster stays";

        frame();
        ASSERT_TRUE(animating<GameEndAnimation>());
        EXPECT_FALSE(std::get<GameEndAnimation>(*board.animation).survived);
        settle();
        EXPECT_TRUE(board.gameEnded);
        EXPECT_EQ(engine->getOutcome(), test.outcome);

        // An ended run starts no new animation.
        frame(); // an ended run is left alone
        EXPECT_FALSE(board.animation.has_value());
    }
}

// The engine's frame checks are driven by writing turns, lives and infection directly. 35 is the
// turn limit that start() uses by default. An infection of -1 stands for cured, which survives the
// limit. Zero lives at the limit is counted as infection, not a death.
TEST_F(RulesEngineHandlers, TurnLimitOutcomes)
{
    struct Case
    {
        const char* what;
        std::int32_t turns;
        std::int32_t lives;
        std::int32_t infection;
        std::optional<GameOutcome> outcome;
    };
    for (const Case& test : {
             Case{"the run goes on", 34, 5, 0, std::nullopt},
             Case{"the limit reached", 35, 5, 0, GameOutcome::Infected},
             Case{"dead at the limit is the infection", 35, 0, 0, GameOutcome::Infected},
             Case{"cured at the limit survives", 35, 5, -1, GameOutcome::Survived},
         })
    {
        SCOPED_TRACE(test.what);
        start({CardId::Zombie});
        drawCard();
        board.statistics.turnsTaken = test.turns;
        board.lives = test.lives;
        board.infection = test.infection;
        frame();
        // The run goes on only with a non-negative infection, at least one life and fewer than 35
        // turns. Then the frame sets the infection gauge to the turns taken; e.g. 34 turns gives
        // an infection of 34.
        const bool goesOn = test.infection >= 0 && test.lives > 0 && test.turns < 35;
        EXPECT_EQ(board.infection, goesOn ? test.turns : test.infection)
            << "the gauge follows the turns only while the run goes on";
        EXPECT_EQ(animating<GameEndAnimation>(), test.outcome.has_value());
        if (!test.outcome)
            continue;
        settle();
        EXPECT_EQ(engine->getOutcome(), *test.outcome);
    }
}

// One shot per case from a weapon in slot 1 with a set number of rounds. The forced counters
// choose extra damage, evasion and whether a crimson head appears. A destroyed monster leaves the
// main card empty, counts as routed and plays the crumple sound.
TEST_F(RulesEngineHandlers, Shots)
{
    struct Case
    {
        const char* what;
        CardId weapon;
        std::int32_t ammo;
        CardId monster;
        RollBalances rolls;
        // Zero means the monster was destroyed; only values above zero are compared with its
        // remaining power.
        std::int32_t powerLeft; // nothing when destroyed
        std::int32_t ammoLeft;
        // Whether the discard pile should hold a crimson head after the kill.
        bool crimsonHead;
        std::int32_t livesLeft;
    };
    // The cases show extraDamage forced high means no extra damage. Likewise, shotEvasion high
    // means a hit and crimsonHead high means no spawn.
    const RollBalances noExtra{.extraDamage = alwaysHigh};
    for (const Case& test : {
             Case{"a pistol kills a zombie",
                  CardId::Pistol,
                  3,
                  CardId::Zombie,
                  {.crimsonHead = alwaysHigh},
                  0,
                  2,
                  false,
                  5},
             Case{"a dead zombie leaves a crimson head",
                  CardId::Pistol,
                  3,
                  CardId::Zombie,
                  {.crimsonHead = alwaysLow},
                  0,
                  2,
                  true,
                  5},
             Case{"a pistol wounds a licker", CardId::Pistol, 1, CardId::Licker, {}, 2, 0, false, 5},
             Case{"a shotgun deals its power", CardId::Shotgun, 2, CardId::Licker, noExtra, 1, 1, false, 5},
             Case{"a shotgun's extra damage",
                  CardId::Shotgun,
                  2,
                  CardId::Licker,
                  {.extraDamage = alwaysLow},
                  0,
                  1,
                  false,
                  5},
             Case{"the crossbow gains a round per kill",
                  CardId::Crossbow,
                  3,
                  CardId::Cerberus,
                  {.shotEvasion = alwaysHigh},
                  0,
                  3,
                  false,
                  5},
             Case{"an evasive monster evades",
                  CardId::Pistol,
                  3,
                  CardId::Cerberus,
                  {.shotEvasion = alwaysLow},
                  1,
                  2,
                  false,
                  5},
             Case{"the shotgun negates evasion",
                  CardId::Shotgun,
                  2,
                  CardId::Cerberus,
                  {.shotEvasion = alwaysLow, .extraDamage = alwaysHigh},
                  0,
                  1,
                  false,
                  5},
             Case{"the tyrant strikes back weakened", CardId::Pistol, 3, CardId::Tyrant, {}, 4, 2, false, 1},
             Case{"the rocket launcher", CardId::RocketLauncher, 1, CardId::Tyrant, {}, 2, 0, false, 3},
         })
    {
        SCOPED_TRACE(test.what);
        start({test.monster});
        drawCard();
        board.inventory[1] = getCardById(test.weapon);
        board.inventory[1]->ammo = test.ammo;
        // Replaces every counter. Counters a case does not name take their default values.
        board.rollBalances = test.rolls;

        fire(1);
        EXPECT_EQ(board.statistics.turnsTaken, 1);
        EXPECT_EQ(board.statistics.shotsFired, 1);
        // The crossbow case ends with 3 rounds: the shot uses one and the kill gives one back.
        EXPECT_EQ(board.inventory[1]->ammo, test.ammoLeft);
        EXPECT_EQ(board.lives, test.livesLeft);
        if (test.powerLeft > 0)
        {
            ASSERT_TRUE(board.mainCard.has_value());
            EXPECT_EQ(board.mainCard->power, test.powerLeft);
            EXPECT_EQ(board.statistics.enemiesRouted, 0);
        }
        else
        {
            EXPECT_FALSE(board.mainCard.has_value());
            EXPECT_EQ(board.statistics.enemiesRouted, 1);
            EXPECT_EQ(lastSound(), "wraithdecks_paper_crumple.wav");
        }
        // A spawned crimson head is placed on the discard pile, not on the main card.
        EXPECT_EQ(cardIdsOf(board.discardPile),
                  test.crimsonHead ? std::vector<CardId>{CardId::CrimsonHead} : std::vector<CardId>{});
    }
}

// A zombie killed with the crimson-head spawn forced shows that the damage, the destruction and
// the spawn roll all follow from a single shot.
TEST_F(RulesEngineHandlers, KillingShotChainsItsEventsInOneFrame)
{
    start({CardId::Zombie});
    drawCard();
    board.rollBalances.crimsonHead = alwaysLow;
    drag(at::slot(0), at::mainCard);
    settle(); // through the projectile
    ASSERT_FALSE(board.mainCard.has_value());
    // One frame handled the damage, the destruction and the spawn roll.
    EXPECT_EQ(board.rollBalances.crimsonHead, alwaysLow + 1);
    EXPECT_EQ(cardIdsOf(board.discardPile), std::vector<CardId>{CardId::CrimsonHead});
}

// Uses of slot 1 on the main card that are refused. Each plays the error sound and shows a refusal
// animation. The card stays in its slot, and no turn or shot is counted.
TEST_F(RulesEngineHandlers, RefusedUsesOnTheMainCard)
{
    struct Case
    {
        const char* what;
        CardId used;
        std::int32_t ammo;
        CardId mainCard;
        // The expected animation is stored as its index in BoardAnimation, because a refusal is
        // told apart only by its kind.
        std::size_t animation;
    };
    const std::size_t outOfAmmo = variantIndex<OutOfAmmoAnimation>();
    const std::size_t invalid = variantIndex<InvalidMoveAnimation>();
    for (const Case& test : {
             Case{"an empty weapon on a monster", CardId::Pistol, 0, CardId::Zombie, outOfAmmo},
             Case{"a weapon on a lock", CardId::Shotgun, 2, CardId::SpadeDoor, invalid},
             Case{"a key on the wrong lock", CardId::SpadeKey, 0, CardId::DiamondDoor, invalid},
             Case{"a key on a monster", CardId::SpadeKey, 0, CardId::Zombie, invalid},
             Case{"a herb on an item", CardId::GreenHerb, 0, CardId::Ammo, invalid},
         })
    {
        SCOPED_TRACE(test.what);
        start({test.mainCard});
        drawCard();
        board.inventory[1] = getCardById(test.used);
        board.inventory[1]->ammo = test.ammo;
        markSounds();
        drag(at::slot(1), at::mainCard);
        EXPECT_EQ(lastSound(), "error.wav");
        ASSERT_TRUE(board.animation.has_value());
        EXPECT_EQ(board.animation->index(), test.animation);
        EXPECT_TRUE(board.inventory[1].has_value());
        EXPECT_EQ(board.statistics.turnsTaken, 0);
        EXPECT_EQ(board.statistics.shotsFired, 0);
    }
}

// Each key in slot 2 is used on a lock that is the main card, which uses up the key and takes a
// turn. Some locks turn into another card, e.g. the two-slot door into the one-slot door. Others
// open with an unlock animation that carries the key's pairing tag. "marker.wav" means the use
// played no sound.
TEST_F(RulesEngineHandlers, KeysAndLocks)
{
    struct Case
    {
        CardId key;
        CardId lock;
        const char* sound;             // "marker.wav" when none plays
        std::optional<CardId> becomes; // nothing: the lock opens
    };
    for (const Case& test : {
             Case{CardId::MoonCrest, CardId::SunMoonDoorTwoSlots, "marker.wav", CardId::SunMoonDoorOneSlot},
             Case{CardId::SunCrest, CardId::SunMoonDoorTwoSlots, "marker.wav", CardId::SunMoonDoorOneSlot},
             Case{CardId::SunCrest, CardId::SunMoonDoorOneSlot, "KEY_DOOR.wav", std::nullopt},
             Case{CardId::SpadeKey, CardId::SpadeDoor, "KEY_DOOR.wav", std::nullopt},
             Case{CardId::DiamondKey, CardId::DiamondDoor, "KEY_DOOR.wav", std::nullopt},
             Case{CardId::RedJewel, CardId::RedJewelBox, "marker.wav", CardId::RocketLauncher},
             Case{CardId::YellowJewel, CardId::YellowJewelBox, "marker.wav", CardId::MoonCrestRight},
             Case{CardId::WeaponBoxKey, CardId::LockedWeaponBox, "KEY_DOOR.wav", CardId::WeaponBox},
         })
    {
        SCOPED_TRACE(getCardById(test.key).name);
        start({test.lock});
        drawCard();
        board.inventory[2] = getCardById(test.key);
        markSounds();
        drag(at::slot(2), at::mainCard);
        EXPECT_EQ(lastSound(), test.sound);
        EXPECT_FALSE(board.inventory[2].has_value()) << "the key is used up";
        EXPECT_EQ(board.statistics.turnsTaken, 1);
        if (test.becomes)
        {
            ASSERT_TRUE(animating<TransformMainCardAnimation>());
            EXPECT_EQ(std::get<TransformMainCardAnimation>(*board.animation).previousCardId, test.lock);
            EXPECT_EQ(cardIdOf(board.mainCard.value()), *test.becomes);
        }
        else
        {
            ASSERT_TRUE(animating<UnlockAnimation>());
            EXPECT_EQ(std::get<UnlockAnimation>(*board.animation).pairingTag,
                      getCardById(test.key).pairingTag);
        }
    }
}

// The two crests go one after the other: the first turns the door into the one-slot door, and the
// second opens it, two turns in all. The recipe's unlocked cards then put the Vaccine on the main
// card at the next draw.
TEST_F(RulesEngineHandlers, TwoSlotDoorTakesBothCrests)
{
    start({CardId::SunMoonDoorTwoSlots}, {{4, {CardId::Vaccine}}});
    drawCard();
    setSlots({{0, CardId::Pistol}, {1, CardId::MoonCrest}, {2, CardId::SunCrest}});
    drag(at::slot(1), at::mainCard);
    settle();
    EXPECT_EQ(cardIdOf(board.mainCard.value()), CardId::SunMoonDoorOneSlot);
    drag(at::slot(2), at::mainCard);
    settle();
    EXPECT_EQ(board.statistics.turnsTaken, 2);
    drawCard();
    EXPECT_EQ(cardIdOf(board.mainCard.value()), CardId::Vaccine);
}

// A healing card dragged onto the health bar is used up at once. The lives change only when the
// heal animation ends, and healing takes no turn. Mixed herbs at 3 lives give 6 lives and a
// maximum of 6, while the spray at 4 stops at 5.
TEST_F(RulesEngineHandlers, Healing)
{
    struct Case
    {
        const char* what;
        CardId card;
        std::int32_t lives;
        std::int32_t livesAfter;
        std::int32_t maxLivesAfter;
    };
    for (const Case& test : {
             Case{"mixed herbs raise the maximum", CardId::MixedHerbs, 3, 6, 6},
             Case{"the spray stops at the maximum", CardId::FirstAidSpray, 4, 5, 5},
             Case{"a green herb", CardId::GreenHerb, 1, 3, 5},
             Case{"at full health", CardId::RedHerb, 5, 5, 5},
         })
    {
        SCOPED_TRACE(test.what);
        start({CardId::Zombie});
        drawCard();
        board.lives = test.lives;
        board.inventory[1] = getCardById(test.card);
        markSounds();
        drag(at::slot(1), at::healthBar);
        EXPECT_EQ(lastSound(), "heal.wav");
        ASSERT_TRUE(animating<HealAnimation>());
        // The animation carries the change in lives, e.g. 3 - 1 = 2 for a green herb at one life.
        EXPECT_EQ(std::get<HealAnimation>(*board.animation).livesDelta, test.livesAfter - test.lives);
        EXPECT_FALSE(board.inventory[1].has_value()) << "used up";
        // The heal animation ends between these two frames; until then, lives keep their old
        // value.
        frame(1400000);
        EXPECT_EQ(board.lives, test.lives) << "the lives come when it ends";
        frame(1);
        EXPECT_EQ(board.lives, test.livesAfter);
        EXPECT_EQ(board.maxLives, test.maxLivesAfter);
        EXPECT_LE(board.lives, board.maxLives);
        EXPECT_EQ(board.statistics.turnsTaken, 0);
    }

    // A key dropped on the health bar is refused. There is no animation and the key stays in its
    // slot.
    start({CardId::Zombie});
    drawCard();
    board.inventory[1] = getCardById(CardId::SpadeKey);
    markSounds();
    drag(at::slot(1), at::healthBar);
    EXPECT_EQ(lastSound(), "error.wav");
    EXPECT_FALSE(board.animation.has_value());
    EXPECT_TRUE(board.inventory[1].has_value());
}

// Each pair is combined first by taking the main card into a full inventory, which takes a turn.
// Then it is combined by dropping slot 0 onto slot 2, which takes none. The result ignores which
// of the two cards came first.
TEST_F(RulesEngineHandlers, CombiningBothWays)
{
    struct Case
    {
        CardId inSlot;
        CardId incoming;
        CardId result;
    };
    for (const Case& test : {
             Case{CardId::GreenHerb, CardId::RedHerb, CardId::MixedHerbs},
             Case{CardId::RedHerb, CardId::GreenHerb, CardId::MixedHerbs},
             Case{CardId::GreenHerb, CardId::GreenHerb, CardId::MixedHerbs},
             Case{CardId::MoonCrestLeft, CardId::MoonCrestRight, CardId::MoonCrest},
             Case{CardId::MoonCrestRight, CardId::MoonCrestLeft, CardId::MoonCrest},
             Case{CardId::Pistol, CardId::PistolParts, CardId::SilencedPistol},
             Case{CardId::PistolParts, CardId::Pistol, CardId::SilencedPistol},
         })
    {
        SCOPED_TRACE(getCardById(test.incoming).name);
        // Taken from the main card into a full inventory...
        start({test.incoming});
        drawCard();
        // Spade keys fill slots 0 and 2, so the inventory is full and the card taken must combine
        // with slot 1.
        setSlots({{0, CardId::SpadeKey}, {1, test.inSlot}, {2, CardId::SpadeKey}});
        if (test.inSlot == CardId::Pistol)
            board.inventory[1]->ammo = 2;
        drag(at::mainCard, at::inventory);
        settle();
        EXPECT_EQ(cardIdOf(board.inventory[1].value()), test.result);
        EXPECT_EQ(board.statistics.turnsTaken, 1);
        if (test.result == CardId::SilencedPistol)
        {
            // A silenced pistol keeps the 2 rounds set on a pistol in the slot. When the pistol is
            // the incoming card, it ends up with 3.
            EXPECT_EQ(board.inventory[1]->ammo, test.inSlot == CardId::Pistol ? 2 : 3)
                << "the pistol's rounds";
        }

        // ...and from one slot onto another, for no turn.
        setSlots({{0, test.incoming}, {2, test.inSlot}});
        drag(at::slot(0), at::slot(2));
        ASSERT_TRUE(animating<CombineCardsAnimation>());
        EXPECT_FALSE(board.inventory[0].has_value());
        EXPECT_EQ(cardIdOf(board.inventory[2].value()), test.result);
        EXPECT_EQ(board.statistics.turnsTaken, 1);
    }
}

// Ammo dropped on a weapon fills it to 3 rounds whatever it held, plays the reload sound and is
// used up.
TEST_F(RulesEngineHandlers, ReloadingStopsAtThree)
{
    struct Case
    {
        CardId weapon;
        std::int32_t ammo;
        std::int32_t after;
    };
    for (const Case& test :
         {Case{CardId::Shotgun, 1, 3}, Case{CardId::Pistol, 0, 3}, Case{CardId::Crossbow, 2, 3}})
    {
        start({CardId::Zombie});
        drawCard();
        setSlots({{0, test.weapon}, {1, CardId::Ammo}});
        board.inventory[0]->ammo = test.ammo;
        drag(at::slot(1), at::slot(0));
        EXPECT_EQ(lastSound(), "shotgun_reload.wav");
        EXPECT_EQ(board.inventory[0]->ammo, test.after);
        EXPECT_FALSE(board.inventory[1].has_value());
    }
}

// The argument order matters: pistol then ammo combines, but ammo then pistol does not. A crossbow
// at 4 rounds takes no ammo, yet it can still be used on a monster. An empty pistol cannot be
// used, and no card can be used on an empty main card.
TEST(CardRules, Predicates)
{
    Card fullCrossbow = getCardById(CardId::Crossbow);
    fullCrossbow.ammo = 4; // after a kill at full
    Card emptyPistol = getCardById(CardId::Pistol);
    emptyPistol.ammo = 0;
    const Card ammo = getCardById(CardId::Ammo);
    EXPECT_FALSE(canCombineCards(fullCrossbow, ammo));
    EXPECT_TRUE(canCombineCards(emptyPistol, ammo));
    EXPECT_FALSE(canCombineCards(ammo, emptyPistol));
    EXPECT_TRUE(canCombineCards(getCardById(CardId::PistolParts), getCardById(CardId::Pistol)));
    EXPECT_FALSE(canCombineCards(getCardById(CardId::GreenHerb), getCardById(CardId::MoonCrestLeft)));

    EXPECT_TRUE(canUseCardOn(fullCrossbow, getCardById(CardId::Zombie)));
    EXPECT_FALSE(canUseCardOn(emptyPistol, getCardById(CardId::Zombie)));
    EXPECT_TRUE(canUseCardOn(getCardById(CardId::SunCrest), getCardById(CardId::SunMoonDoorOneSlot)));
    EXPECT_FALSE(canUseCardOn(getCardById(CardId::SpadeKey), getCardById(CardId::DiamondDoor)));
    EXPECT_FALSE(canUseCardOn(getCardById(CardId::Pistol), std::optional<Card>{}));
}

// An empty queue dispatches without effect. Shrinking the queue leaves no spare capacity, so the
// skip a handler appends makes the vector reallocate. A dispatcher still holding a reference into
// the old storage would dangle. The skip must still be handled, leaving the queue empty and one
// turn taken.
TEST_F(RulesEngineHandlers, DispatchHandlesWhatHandlersAppend)
{
    EXPECT_NO_THROW(dispatchGameEvents(events, *engine));
    EXPECT_TRUE(events.empty());

    drawCard(); // a zombie
    // Forces an escape, so the drop skips at once instead of starting an attack.
    board.rollBalances.catchPlain = alwaysLow;
    events.shrink_to_fit();
    events.push_back(MainCardDroppedOnDiscardGameEvent{});
    ASSERT_EQ(events.capacity(), 1u) << "the skip is appended to a full queue";
    dispatchGameEvents(events, *engine);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(animating<SkipCardAnimation>());
    EXPECT_EQ(board.statistics.turnsTaken, 1);
}

// A handler that meets an impossible board throws runtime_error, and the queue and board are left
// as they were. Here slot 1 is empty, a second animation is started while one is running, and a
// combine has no rule.
TEST_F(RulesEngineHandlers, BrokenRulesThrowAndKeepTheQueue)
{
    drawCard();
    setSlots({{0, CardId::Pistol}});
    events.push_back(CardUsedOnAnotherInventoryCardGameEvent{.sourceSlot = 1, .targetSlot = 0});
    events.push_back(MainCardSkippedGameEvent{});
    try
    {
        dispatchGameEvents(events, *engine);
        FAIL() << "an empty source slot is a broken rule";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(),
                     "CardUsedOnAnotherInventoryCardGameEvent: One of the two inventory slots is empty");
    }
    // Neither event was removed, and the queued skip did not run.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(board.statistics.turnsTaken, 0);

    // The board holds one animation; a second one in a pass is a broken rule.
    board.animation = DrawCardAnimation{};
    EXPECT_THROW(engine->handle(InventoryCardDiscardedGameEvent{0, at::discard}), std::runtime_error);
    // The animation that was already running stays in place.
    EXPECT_TRUE(animating<DrawCardAnimation>());

    Card key = getCardById(CardId::SpadeKey);
    try
    {
        engine->combineCards(key, getCardById(CardId::Ammo));
        FAIL() << "ammo does not go into a key";
    }
    catch (const std::runtime_error& error)
    {
        // The message names both cards by their number.
        EXPECT_STREQ(error.what(),
                     "GameRulesEngine::combineCards: Trying to mix incoming card 4 with inventory card "
                     "29 - operation not defined");
    }
}

// Each action starts from a fresh run with an empty inventory. Taking, skipping, firing and using
// a key each take one turn. Healing, discarding, combining, opening a crate and a refused take of
// a monster take none. The plain catch is forced low so the skip of a monster does not start an
// attack.
TEST_F(RulesEngineHandlers, TurnsCountedPerAction)
{
    struct Case
    {
        const char* what;
        CardId mainCard;
        std::vector<std::pair<std::size_t, CardId>> slots;
        sf::Vector2f from;
        sf::Vector2f to;
        std::int32_t turns;
    };
    for (const Case& test : {
             Case{"take", CardId::Ammo, {}, at::mainCard, at::inventory, 1},
             Case{"skip", CardId::Ammo, {}, at::mainCard, at::discard, 1},
             Case{"fire", CardId::Licker, {{0, CardId::Pistol}}, at::slot(0), at::mainCard, 1},
             Case{"use a key", CardId::SpadeDoor, {{1, CardId::SpadeKey}}, at::slot(1), at::mainCard, 1},
             Case{"heal", CardId::Ammo, {{1, CardId::GreenHerb}}, at::slot(1), at::healthBar, 0},
             Case{"discard", CardId::Ammo, {{1, CardId::GreenHerb}}, at::slot(1), at::discard, 0},
             Case{"combine",
                  CardId::Ammo,
                  {{1, CardId::GreenHerb}, {2, CardId::RedHerb}},
                  at::slot(1),
                  at::slot(2),
                  0},
             Case{"open a crate", CardId::Crate, {}, at::mainCard, at::inventory, 0},
             Case{"a refused take", CardId::Zombie, {}, at::mainCard, at::inventory, 0},
         })
    {
        SCOPED_TRACE(test.what);
        // A zombie follows the first card, so the deck still holds a card after the action.
        start({test.mainCard, CardId::Zombie});
        drawCard();
        setSlots({});
        for (const auto& [slot, id] : test.slots)
            board.inventory[slot] = getCardById(id);
        board.rollBalances.catchPlain = alwaysLow;
        drag(test.from, test.to);
        settle();
        EXPECT_EQ(board.statistics.turnsTaken, test.turns);
    }
}
