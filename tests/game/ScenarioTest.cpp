/*
 * Checks each scenario recipe from createScenarioBuilder against a hand-written spec of its turn
 * limit, its deck and the cards dealt behind each lock. expectRooms cuts a dealt list into
 * consecutive rooms and compares fixed rooms in order and shuffled rooms as multisets.
 * everythingReachable plays the key, jewel and crest puzzles on a multiset of card ids until
 * nothing changes, to show that the single vaccine can be reached. Further tests cover unknown
 * lock tags, the tutorial's catch-all lock, fresh cards per call, rejected scenario values, the
 * JSON name used as the cleared-scenario key, and the shuffle and container-roll helpers.
 */
#include "game/Scenario.hpp"

#include "CardTestSupport.hpp"
#include "game/CardShuffle.hpp"
#include "game/ScenarioBuilderInterface.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using enum CardId;

// A room of a recipe as the player meets it: in its written order, or in any
// order but never mixed with the rooms around it.
struct RoomSpec
{
    // When true, the room's cards may come in any order within the room's span.
    bool shuffled;
    // Card ids of the room; their count fixes how many dealt cards the room covers.
    std::vector<CardId> cards;
};

RoomSpec fixed(std::vector<CardId> cards)
{
    return {false, std::move(cards)};
}

RoomSpec shuffled(std::vector<CardId> cards)
{
    return {true, std::move(cards)};
}

// Expected recipe of one scenario: its turn limit, the rooms of its deck in order, and the rooms
// dealt when each lock tag opens.
struct ScenarioSpec
{
    Scenario scenario;
    std::int32_t turnLimit;
    std::vector<RoomSpec> deck;
    // Keyed by pairing tag; tags absent here must open nothing, except in the tutorial.
    std::map<std::int32_t, std::vector<RoomSpec>> locks;
    // The lock whose cards hold the vaccine; 0 when the deck holds it.
    std::int32_t lastLock;
};

const std::vector<ScenarioSpec>& scenarioSpecs()
{
    // Built once on first call. Tutorial1 has no lock entries and lastLock 0, so its vaccine is
    // counted from the deck alone.
    static const std::vector<ScenarioSpec> specs{
        {Scenario::Tutorial1,
         10,
         {fixed({MixedHerbs, Shotgun, Ammo, RocketLauncher, Tyrant, Vaccine, WeaponBoxKey, LockedWeaponBox,
                 MoonCrestLeft, MoonCrestRight, GreenHerb, RedHerb, Licker, LockedWeaponBox, SpadeKey})},
         {},
         0},
        {Scenario::Easy,
         35,
         {shuffled({Ammo, GreenHerb, SpadeDoor, Zombie, Zombie, Zombie, DiamondDoor}), fixed({SpadeKey})},
         {{PairingTag::SpadeDoor,
           {shuffled({DiamondKey, Crate, Cerberus, Cerberus, Crossbow, Zombie, RedHerb})}},
          {PairingTag::DiamondDoor, {fixed({Licker, Vaccine})}}},
         PairingTag::DiamondDoor},
        {Scenario::Normal,
         60,
         {shuffled({Ammo, SpadeDoor, Zombie, Zombie, Cerberus}),
          shuffled({Zombie, SpadeKey, DiamondDoor, FirstAidSpray})},
         {{PairingTag::SpadeDoor,
           {shuffled({PistolParts, SunCrest, DiamondKey, Cerberus, CrimsonHead, Crate, GreenHerb})}},
          {PairingTag::DiamondDoor,
           {shuffled({Shotgun, MoonCrest, SunMoonDoorTwoSlots, Licker, Zombie, Cerberus, CrimsonHead, Crate,
                      Ammo})}},
          {PairingTag::SunMoonDoor, {fixed({CrimsonHead, Licker, Vaccine})}}},
         PairingTag::SunMoonDoor},
        {Scenario::Hard,
         80,
         {shuffled({Ammo, MoonCrestLeft, SpadeDoor, DiamondDoor, SunMoonDoorTwoSlots, Zombie, Zombie,
                    Cerberus, Cerberus}),
          fixed({DiamondKey, FirstAidSpray})},
         {{PairingTag::DiamondDoor,
           {shuffled({RedJewel, WeaponBox, Crate, CrimsonHead, SunCrest, SpadeKey, Zombie, Ammo, Cerberus})}},
          {PairingTag::SpadeDoor,
           {shuffled({RedJewelBox, MoonCrestRight, Licker, Licker, Zombie, GreenHerb, Ammo, Ammo})}},
          {PairingTag::SunMoonDoor, {fixed({Licker, Crate, Tyrant, Vaccine})}}},
         PairingTag::SunMoonDoor},
        {Scenario::Nightmare,
         100,
         {shuffled({RedHerb, Cerberus, Zombie, Zombie, DiamondDoor, SpadeKey, Crate, DiamondKey, CrimsonHead,
                    RedJewelBox})},
         {{PairingTag::DiamondDoor,
           {shuffled({RedJewel, Licker, SpadeDoor, SunMoonDoorTwoSlots, MoonCrestLeft, YellowJewelBox,
                      WeaponBoxKey, Cerberus, Zombie, Ammo, GreenHerb})}},
          {PairingTag::SpadeDoor,
           {shuffled({Ammo, SunCrest, Tyrant, LockedWeaponBox, YellowJewel, Zombie, FirstAidSpray})}},
          {PairingTag::SunMoonDoor, {fixed({Crate, Licker, Crate, Tyrant, Vaccine})}}},
         PairingTag::SunMoonDoor},
        {Scenario::OneRoom,
         100,
         {shuffled({GreenHerb,      RedHerb,         FirstAidSpray,
                    WeaponBoxKey,   LockedWeaponBox, Crate,
                    Crate,          SunCrest,        SunMoonDoorTwoSlots,
                    RedJewel,       RedJewelBox,     YellowJewel,
                    YellowJewelBox, MoonCrestLeft,   Zombie,
                    Zombie,         Zombie,          Zombie,
                    Zombie,         CrimsonHead,     Cerberus,
                    Cerberus,       Cerberus,        Licker,
                    Licker})},
         {{PairingTag::SunMoonDoor, {fixed({Crate, Tyrant, Vaccine})}}},
         PairingTag::SunMoonDoor},
    };
    return specs;
}

// Cuts the dealt ids into consecutive runs, one per room, and compares each run with its room.
// Example: Easy's deck is a shuffled room of 7 then a fixed room of SpadeKey, so the first 7 ids
// must be those 7 in any order and the 8th must be SpadeKey.
void expectRooms(const std::list<Card>& cards, const std::vector<RoomSpec>& rooms)
{
    const std::vector<CardId> dealt = cardIdsOf(cards);
    std::size_t expectedSize = 0;
    for (const RoomSpec& room : rooms)
        expectedSize += room.cards.size();
    // Checked first and as a fatal assertion so the slicing below stays inside dealt; on failure
    // only this helper returns, and the caller goes on.
    ASSERT_EQ(dealt.size(), expectedSize);

    auto begin = dealt.begin();
    for (const RoomSpec& room : rooms)
    {
        const std::vector<CardId> part(begin, begin + static_cast<std::ptrdiff_t>(room.cards.size()));
        if (room.shuffled)
        {
            EXPECT_EQ(sorted(part), sorted(room.cards));
        }
        else
        {
            EXPECT_EQ(part, room.cards);
        }
        begin += static_cast<std::ptrdiff_t>(room.cards.size());
    }
}

std::string scenarioName(Scenario scenario)
{
    // Uses the enum's JSON conversion, the same text the settings key is built from.
    return nlohmann::json(scenario).get<std::string>();
}

// Plays a scenario's puzzles through without fights: whatever can be combined,
// opened or turned into another card is, until nothing changes.
std::multiset<CardId> everythingReachable(const ScenarioBuilderInterface& recipe)
{
    const std::vector<CardId> deck = cardIdsOf(recipe.buildDeck());
    std::multiset<CardId> pool(deck.begin(), deck.end());
    // Removes one copy of id, leaving other copies in the multiset.
    auto take = [&pool](CardId id)
    {
        const auto found = pool.find(id);
        if (found == pool.end())
            return false;
        pool.erase(found);
        return true;
    };
    auto use = [&](CardId key, CardId lock)
    {
        // Both must be present before either is taken, so a failed use consumes nothing.
        if (!pool.contains(key) || !pool.contains(lock))
            return false;
        take(key);
        take(lock);
        return true;
    };
    auto unlock = [&](std::int32_t tag)
    {
        // Adds the cards dealt behind the tag; duplicates stay as separate copies.
        for (const CardId id : cardIdsOf(recipe.buildUnlockedCards(tag)))
            pool.insert(id);
    };

    // Repeats the whole pass until a pass changes nothing, since one step can supply the card
    // another step earlier in the pass was waiting for.
    for (bool changed = true; changed;)
    {
        changed = false;
        if (use(YellowJewel, YellowJewelBox))
            pool.insert(MoonCrestRight), changed = true;
        if (use(RedJewel, RedJewelBox))
            pool.insert(RocketLauncher), changed = true;
        if (use(WeaponBoxKey, LockedWeaponBox))
            pool.insert(WeaponBox), changed = true;
        if (use(MoonCrestLeft, MoonCrestRight))
            pool.insert(MoonCrest), changed = true;
        if (use(SpadeKey, SpadeDoor))
            unlock(PairingTag::SpadeDoor), changed = true;
        if (use(DiamondKey, DiamondDoor))
            unlock(PairingTag::DiamondDoor), changed = true;
        // The same crest is tried on both door stages; a door with two slots needs two crests, the
        // first leaving a one-slot door for the second.
        for (const CardId crest : {MoonCrest, SunCrest})
        {
            if (use(crest, SunMoonDoorTwoSlots))
                pool.insert(SunMoonDoorOneSlot), changed = true;
            if (use(crest, SunMoonDoorOneSlot))
                unlock(PairingTag::SunMoonDoor), changed = true;
        }
    }
    return pool;
}

} // namespace

TEST(ScenarioRecipes, TurnLimitsDecksAndLocks)
{
    for (const ScenarioSpec& spec : scenarioSpecs())
    {
        SCOPED_TRACE(scenarioName(spec.scenario));
        const auto recipe = createScenarioBuilder(spec.scenario);
        EXPECT_EQ(recipe->getTurnLimit(), spec.turnLimit);
        expectRooms(recipe->buildDeck(), spec.deck);
        for (const auto& [tag, rooms] : spec.locks)
        {
            SCOPED_TRACE("lock " + std::to_string(tag));
            expectRooms(recipe->buildUnlockedCards(tag), rooms);
        }
    }
}

// Skips the tutorial, whose every tag hides a vaccine (next test); here tags -1 to 9 outside the
// spec must deal nothing.
TEST(ScenarioRecipes, UnknownLocksHideNothing)
{
    for (const ScenarioSpec& spec : scenarioSpecs())
    {
        if (spec.scenario == Scenario::Tutorial1)
            continue;
        SCOPED_TRACE(scenarioName(spec.scenario));
        const auto recipe = createScenarioBuilder(spec.scenario);
        for (const std::int32_t tag : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        {
            if (!spec.locks.contains(tag))
            {
                EXPECT_TRUE(recipe->buildUnlockedCards(tag).empty()) << "tag " << tag;
            }
        }
    }
}

// Tags include 0, which other scenarios leave empty, and 1000, far outside the known tags.
TEST(ScenarioRecipes, TutorialHidesAVaccineBehindEveryLock)
{
    const auto recipe = createScenarioBuilder(Scenario::Tutorial1);
    for (const std::int32_t tag : {0, 3, 4, 5, 8, 1000})
        EXPECT_EQ(cardIdsOf(recipe->buildUnlockedCards(tag)), std::vector<CardId>{Vaccine}) << "tag " << tag;
}

// The vaccine is the only way to win: exactly one per scenario, behind its last
// lock, and the puzzles must lead there.
TEST(ScenarioRecipes, EveryScenarioCanReachItsOnlyVaccine)
{
    // Sums vaccines over the deck and each listed lock; only lastLock may hold one, as its final
    // card, and the total must be exactly one.
    for (const ScenarioSpec& spec : scenarioSpecs())
    {
        SCOPED_TRACE(scenarioName(spec.scenario));
        const auto recipe = createScenarioBuilder(spec.scenario);
        const std::vector<CardId> deck = cardIdsOf(recipe->buildDeck());
        std::size_t vaccines = std::ranges::count(deck, Vaccine);
        for (const auto& [tag, rooms] : spec.locks)
        {
            const std::vector<CardId> behind = cardIdsOf(recipe->buildUnlockedCards(tag));
            const auto count = std::ranges::count(behind, Vaccine);
            vaccines += static_cast<std::size_t>(count);
            // For the tutorial lastLock 0 is not among its locks, so this branch never runs there.
            if (tag == spec.lastLock)
            {
                ASSERT_FALSE(behind.empty());
                EXPECT_EQ(behind.back(), Vaccine);
            }
            else
            {
                EXPECT_EQ(count, 0) << "lock " << tag;
            }
        }
        EXPECT_EQ(vaccines, 1u);
        EXPECT_TRUE(everythingReachable(*recipe).contains(Vaccine));
    }
}

// Changing a dealt card must not reach the next call, and two deck builds must differ in order, so
// each call builds new cards and shuffles anew.
TEST(ScenarioRecipes, EveryCallDealsFreshCards)
{
    const auto recipe = createScenarioBuilder(Scenario::OneRoom);
    std::list<Card> first = recipe->buildUnlockedCards(PairingTag::SunMoonDoor);
    first.front().power = 99;
    EXPECT_EQ(recipe->buildUnlockedCards(PairingTag::SunMoonDoor).front().power, 0);
    // 25 cards: two equal shuffles are out of the question.
    EXPECT_NE(cardIdsOf(recipe->buildDeck()), cardIdsOf(recipe->buildDeck()));
}

// 6 and -1 are outside the supported values; the test requires a runtime_error with this exact
// message.
TEST(ScenarioRecipes, UnsupportedScenarioThrows)
{
    for (const int value : {6, -1})
    {
        try
        {
            createScenarioBuilder(static_cast<Scenario>(value));
            ADD_FAILURE() << "no exception for " << value;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "unsupported scenario");
        }
    }
}

// The dumped text, quotes included, is how the settings remember a cleared
// scenario, so it must never change.
TEST(ScenarioJson, WritesTheNameAsAQuotedString)
{
    // One expected dump per value; an out-of-range value is expected to dump as the first name,
    // "Tutorial1".
    struct Case
    {
        Scenario scenario;
        const char* dumped;
    };
    for (const Case& c : {Case{Scenario::Tutorial1, "\"Tutorial1\""}, Case{Scenario::Easy, "\"Easy\""},
                          Case{Scenario::Normal, "\"Normal\""}, Case{Scenario::Hard, "\"Hard\""},
                          Case{Scenario::Nightmare, "\"Nightmare\""}, Case{Scenario::OneRoom, "\"OneRoom\""},
                          Case{static_cast<Scenario>(6), "\"Tutorial1\""}})
    {
        EXPECT_EQ(nlohmann::json(c.scenario).dump(), c.dumped);
        EXPECT_EQ(clearedScenarioKey(c.scenario), c.dumped);
    }
    // Four letters plus the two quote characters.
    EXPECT_EQ(clearedScenarioKey(Scenario::Easy).size(), 6u);
}

// Two engines seeded alike must give the same order, and the shuffle must neither drop nor
// duplicate a card.
TEST(CardShuffle, SameEngineStateGivesSameOrderAndKeepsTheCards)
{
    std::vector<Card> room;
    for (const CardId id : {Zombie, Ammo, GreenHerb, Licker, Crate, Tyrant, Vaccine, SpadeKey})
        room.push_back(getCardById(id));
    std::vector<Card> again = room;

    std::mt19937 first(7);
    std::mt19937 second(7);
    shuffleCards(room, first);
    shuffleCards(again, second);
    EXPECT_EQ(cardIdsOf(room), cardIdsOf(again));
    EXPECT_EQ(sorted(cardIdsOf(room)),
              sorted(std::vector<CardId>{Zombie, Ammo, GreenHerb, Licker, Crate, Tyrant, Vaccine, SpadeKey}));
}

// With argument 35 the result is the same three weapons with or without an engine.
TEST(CardShuffle, WeaponBoxAlwaysOffersTheSameWeapons)
{
    const std::array<CardId, 3> weapons{PistolParts, Shotgun, Crossbow};
    EXPECT_EQ(rollContainerContents(35), weapons);
    std::mt19937 engine(1);
    EXPECT_EQ(rollContainerContents(35, engine), weapons);
}

// A crate draws three of its six supplies: never more copies than it holds,
// and over many crates every supply turns up in every place.
TEST(CardShuffle, CrateOffersThreeOfItsSupplies)
{
    // Six supplies in all: two Ammo, two RedHerb, one FirstAidSpray, one GreenHerb; an offer may
    // not exceed these copy counts.
    const std::map<CardId, int> supplies{{Ammo, 2}, {RedHerb, 2}, {FirstAidSpray, 1}, {GreenHerb, 1}};
    std::array<std::set<CardId>, 3> seenAt;
    for (std::uint32_t seed = 0; seed < 300; ++seed)
    {
        std::mt19937 engine(seed);
        const std::array<CardId, 3> offer = rollContainerContents(11, engine);
        std::map<CardId, int> counts;
        for (std::size_t k = 0; k < offer.size(); ++k)
        {
            ++counts[offer[k]];
            seenAt[k].insert(offer[k]);
        }
        for (const auto& [id, count] : counts)
        {
            ASSERT_TRUE(supplies.contains(id));
            EXPECT_LE(count, supplies.at(id));
        }
    }
    // Over 300 seeds, each of the three offer positions must have shown all four supply kinds.
    for (const std::set<CardId>& seen : seenAt)
        EXPECT_EQ(seen.size(), supplies.size());

    // The overload without an engine must also draw only from the supplies.
    const std::array<CardId, 3> unseeded = rollContainerContents(11);
    for (const CardId id : unseeded)
        EXPECT_TRUE(supplies.contains(id));
}
