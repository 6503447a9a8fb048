/*
 * Checks the contents of cardDatabase: 36 kinds with unique illustration indexes, copies that do
 * not write back, the values players rely on, and the rules tying card types, abilities, pairing
 * tags and texts together. Because the support header tells a card's kind by its illustration
 * alone, the uniqueness check here is what keeps cardIdOf correct.
 */
#include "CardTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{

// Abilities only a monster may have; any non-monster holding one of these bits fails the types
// test.
constexpr std::uint32_t monsterAbilities =
    flagBits(CardAbilityFlag::Vigilant, CardAbilityFlag::Retaliate, CardAbilityFlag::Evasive,
             CardAbilityFlag::Blind, CardAbilityFlag::SpawnsCrimsonHead);
// Abilities only a weapon may have, checked the same way against non-weapons.
constexpr std::uint32_t weaponAbilities =
    flagBits(CardAbilityFlag::NegatesEvasion, CardAbilityFlag::BoostsDodge,
             CardAbilityFlag::ExtraDamageChance, CardAbilityFlag::AmmoOnKill);

// strnlen stops at textLength, so an array filled to its end without a terminator still gives a
// length instead of reading past it.
std::size_t boundedLength(const char (&text)[Card::textLength])
{
    return strnlen(text, Card::textLength);
}

} // namespace

TEST(CardDatabase, HoldsEveryKindOnceWithItsOwnIllustration)
{
    ASSERT_EQ(cardDatabase.size(), 36u);
    std::set<std::int32_t> illustrations;
    // Ids 0 to 35 are the 36 kinds; insert().second is false when an illustration repeats.
    for (int value = 0; value <= 35; ++value)
    {
        const Card card = getCardById(static_cast<CardId>(value));
        EXPECT_TRUE(illustrations.insert(card.illustrationIndex).second) << "kind " << value;
        // The illustrations sheet has frames 0 to 36.
        EXPECT_GE(card.illustrationIndex, 0);
        EXPECT_LE(card.illustrationIndex, 36);
    }
}

TEST(CardDatabase, UnknownIdThrowsOutOfRange)
{
    // One past the last id and a negative id both throw out_of_range instead of giving a card.
    EXPECT_THROW(getCardById(static_cast<CardId>(36)), std::out_of_range);
    EXPECT_THROW(getCardById(static_cast<CardId>(-1)), std::out_of_range);
}

TEST(CardDatabase, CopiesAreIndependentOfTheDatabase)
{
    // getCardById hands back a copy: lowering its power from 5 to 0 leaves the stored Tyrant
    // unchanged.
    Card tyrant = getCardById(CardId::Tyrant);
    tyrant.power = 0;
    EXPECT_NE(getCardById(CardId::Tyrant), tyrant);
    EXPECT_EQ(getCardById(CardId::Tyrant).power, 5);
}

// The rules and the view recognise these cards by their illustration alone.
TEST(CardDatabase, IllustrationsThatTheRulesRecognise)
{
    struct Case
    {
        CardId id;
        std::int32_t illustration;
    };
    for (const Case& c :
         {Case{CardId::Empty, 36}, Case{CardId::Pistol, 7}, Case{CardId::SilencedPistol, 6},
          Case{CardId::Shotgun, 8}, Case{CardId::Crossbow, 9}, Case{CardId::RocketLauncher, 10},
          Case{CardId::Zombie, 17}, Case{CardId::CrimsonHead, 18}, Case{CardId::Licker, 19},
          Case{CardId::Cerberus, 20}, Case{CardId::Tyrant, 22}, Case{CardId::Crate, 11},
          Case{CardId::WeaponBox, 35}, Case{CardId::SunMoonDoorTwoSlots, 27}})
        EXPECT_EQ(getCardById(c.id).illustrationIndex, c.illustration) << getCardById(c.id).name;
}

TEST(CardDatabase, EmptyPlaceholder)
{
    const Card empty = getCardById(CardId::Empty);
    EXPECT_STREQ(empty.name, "--empty--");
    EXPECT_STREQ(empty.sound, "buzzer.wav");
    EXPECT_EQ(empty.typeFlags, 0u);
    EXPECT_EQ(empty.abilityFlags, 0u);
    // The first text line is empty, so by the trailing-lines rule tested below every line is.
    EXPECT_EQ(empty.text[0][0], '\0');
}

// What a player reads on the cards and feels in a fight: rounds, diamonds and
// the abilities that change the odds.
TEST(CardDatabase, FightingAndHealingValues)
{
    using enum CardAbilityFlag;
    struct Case
    {
        CardId id;
        std::int32_t ammo;
        std::int32_t power;
        std::uint32_t abilities;
    };
    for (const Case& c : {
             // Pistol and silenced pistol share 3 rounds and power 1; only their abilities differ,
             // and the plain pistol's Combinable is what lets parts upgrade it.
             Case{CardId::Pistol, 3, 1, flagBits(Combinable)},
             Case{CardId::SilencedPistol, 3, 1, flagBits(NegatesEvasion, BoostsDodge)},
             Case{CardId::Shotgun, 2, 2, flagBits(NegatesEvasion, ExtraDamageChance)},
             Case{CardId::Crossbow, 2, 1, flagBits(AmmoOnKill)},
             Case{CardId::RocketLauncher, 1, 3, flagBits(NegatesEvasion)},
             Case{CardId::Ammo, 3, 0, 0},
             Case{CardId::GreenHerb, 0, 2, flagBits(Combinable)},
             Case{CardId::RedHerb, 0, 1, flagBits(Combinable)},
             Case{CardId::MixedHerbs, 0, 5, flagBits(RaisesMaxHealth)},
             Case{CardId::FirstAidSpray, 0, 3, 0},
             Case{CardId::Vaccine, 0, 0, flagBits(CuresInfection)},
             Case{CardId::Zombie, 0, 1, flagBits(SpawnsCrimsonHead)},
             Case{CardId::CrimsonHead, 0, 2, flagBits(Vigilant)},
             Case{CardId::Licker, 0, 3, flagBits(Blind)},
             Case{CardId::Cerberus, 0, 1, flagBits(Vigilant, Evasive)},
             Case{CardId::Tyrant, 0, 5, flagBits(Vigilant, Retaliate)},
         })
    {
        // Each field is checked on its own, with the card's name, so a failure shows which value
        // drifted.
        const Card card = getCardById(c.id);
        EXPECT_EQ(card.ammo, c.ammo) << card.name;
        EXPECT_EQ(card.power, c.power) << card.name;
        EXPECT_EQ(card.abilityFlags, c.abilities) << card.name;
    }
}

// Each kind of card must behave as its kind: a monster that could be picked
// up, or a weapon ability on an herb, would break a run.
TEST(CardDatabase, TypesAndAbilitiesBelongTogether)
{
    for (const auto& [id, card] : cardDatabase)
    {
        SCOPED_TRACE(card.name);
        if (hasType(card, CardTypeFlag::Monster))
        {
            // A monster carries no other type bit and has power above 0.
            EXPECT_EQ(card.typeFlags, flagBits(CardTypeFlag::Monster));
            EXPECT_GT(card.power, 0);
        }
        else
        {
            EXPECT_EQ(card.abilityFlags & monsterAbilities, 0u);
        }

        if (hasType(card, CardTypeFlag::Weapon))
        {
            EXPECT_TRUE(hasType(card, CardTypeFlag::Pickable));
            // A weapon is pickable and holds 1 to 3 rounds, from the rocket launcher's 1 to the
            // pistol's 3.
            EXPECT_GT(card.ammo, 0);
            EXPECT_LE(card.ammo, 3);
            EXPECT_GT(card.power, 0);
        }
        else
        {
            EXPECT_EQ(card.abilityFlags & weaponAbilities, 0u);
        }

        // Key items, healing and ammo must all be pickable.
        if (hasType(card, CardTypeFlag::KeyItem) || hasType(card, CardTypeFlag::Healing) ||
            hasType(card, CardTypeFlag::Ammo))
        {
            EXPECT_TRUE(hasType(card, CardTypeFlag::Pickable));
        }
        if (hasType(card, CardTypeFlag::Lock))
        {
            // A lock card is a lock and nothing else.
            EXPECT_EQ(card.typeFlags, flagBits(CardTypeFlag::Lock));
        }
        if (hasAbility(card, CardAbilityFlag::Container))
        {
            EXPECT_EQ(card.typeFlags, 0u) << "a container is taken through its choices, not picked up";
        }
        if (hasType(card, CardTypeFlag::PairHalf))
        {
            // Only the two moon-crest halves are pair halves.
            EXPECT_TRUE(id == CardId::MoonCrestLeft || id == CardId::MoonCrestRight);
        }
        if (hasAbility(card, CardAbilityFlag::CuresInfection))
        {
            // Only the vaccine cures infection.
            EXPECT_EQ(id, CardId::Vaccine);
        }
    }
}

// Every key opens some lock and every lock has a key; every combinable card
// has a partner with its tag.
TEST(CardDatabase, KeysLocksAndPairsMatchByTag)
{
    std::multiset<std::int32_t> keyTags, lockTags, combinableTags;
    for (const auto& [id, card] : cardDatabase)
    {
        if (hasType(card, CardTypeFlag::KeyItem))
            keyTags.insert(card.pairingTag);
        if (hasType(card, CardTypeFlag::Lock))
            lockTags.insert(card.pairingTag);
        if (hasAbility(card, CardAbilityFlag::Combinable))
            combinableTags.insert(card.pairingTag);
    }
    // Compared as sets: every key tag has a lock and every lock tag a key, however many cards
    // share a tag.
    EXPECT_EQ(std::set<std::int32_t>(keyTags.begin(), keyTags.end()),
              std::set<std::int32_t>(lockTags.begin(), lockTags.end()));
    // Each combinable tag appears on exactly two kinds, so every combinable card has one partner
    // kind, as green and red herb share the herbs tag.
    for (const std::int32_t tag : combinableTags)
        EXPECT_EQ(combinableTags.count(tag), 2u) << "tag " << tag;
    // And only these three tags are combinable.
    EXPECT_EQ(
        std::set<std::int32_t>(combinableTags.begin(), combinableTags.end()),
        (std::set<std::int32_t>{PairingTag::Herbs, PairingTag::MoonCrestHalves, PairingTag::PistolAndParts}));
}

TEST(CardDatabase, TextsFitOnTheCardAndUnusedLinesTrail)
{
    std::set<std::string_view> fullWidthLines;
    for (const auto& [id, card] : cardDatabase)
    {
        SCOPED_TRACE(card.name);
        // Names are 1 to 16 characters long.
        EXPECT_LT(boundedLength(card.name), 17u);
        EXPECT_GT(boundedLength(card.name), 0u);
        ASSERT_NE(card.sound, nullptr);
        EXPECT_TRUE(std::string_view(card.sound).ends_with(".wav"));
        bool blankSeen = false;
        for (const auto& line : card.text)
        {
            const std::size_t length = boundedLength(line);
            // ASSERT stops the whole test at the first line of 17 or more characters.
            ASSERT_LT(length, 17u);
            // Once a blank line is seen, any later non-empty line fails.
            if (length == 0)
            {
                blankSeen = true;
            }
            else
            {
                EXPECT_FALSE(blankSeen) << "a text line follows an empty one";
            }
            if (length == 16)
                fullWidthLines.insert(line);
        }
    }
    // These five lines are exactly 16 characters, so real texts reach the limit and a tighter
    // limit would not fit them.
    for (const std::string_view line :
         {"restores portion", "combine with the", "try putting this", "evasive,vigilant", "monster ability."})
        EXPECT_TRUE(fullWidthLines.contains(line)) << line;
}

TEST(CardDatabase, SpellingsAreKeptAsWritten)
{
    // Texts are compared exactly as stored, character for character.
    EXPECT_STREQ(getCardById(CardId::Shotgun).text[3], "moster ability");
    EXPECT_STREQ(getCardById(CardId::SpadeDoor).text[0], "there's a spade");
    EXPECT_STREQ(getCardById(CardId::LockedWeaponBox).name, "locked wpn. box");
}
