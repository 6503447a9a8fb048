/*
 * Checks getCombinationResult, which joins a target card with an incoming one. The pairing tag
 * alone chooses the result; combinable cards with an unknown tag give the Empty card; a silenced
 * pistol keeps the rounds of the pistol it came from; and pairs that cannot combine throw with
 * both illustration indexes in the message.
 */
#include "CardTestSupport.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

// A database pistol with its rounds set, since the database pistol always holds 3.
Card pistolWithAmmo(std::int32_t ammo)
{
    Card pistol = getCardById(CardId::Pistol);
    pistol.ammo = ammo;
    return pistol;
}

} // namespace

TEST(CardCombination, EveryPairingTagMakesItsCard)
{
    struct Case
    {
        CardId target;
        CardId incoming;
        CardId result;
    };
    // Only the tag decides, so two halves of one side combine as well.
    for (const Case& c : {
             Case{CardId::GreenHerb, CardId::RedHerb, CardId::MixedHerbs},
             Case{CardId::RedHerb, CardId::GreenHerb, CardId::MixedHerbs},
             Case{CardId::GreenHerb, CardId::GreenHerb, CardId::MixedHerbs},
             Case{CardId::RedHerb, CardId::RedHerb, CardId::MixedHerbs},
             Case{CardId::MoonCrestLeft, CardId::MoonCrestRight, CardId::MoonCrest},
             Case{CardId::MoonCrestRight, CardId::MoonCrestLeft, CardId::MoonCrest},
             Case{CardId::MoonCrestLeft, CardId::MoonCrestLeft, CardId::MoonCrest},
             Case{CardId::Pistol, CardId::PistolParts, CardId::SilencedPistol},
             Case{CardId::PistolParts, CardId::Pistol, CardId::SilencedPistol},
         })
        EXPECT_EQ(cardIdOf(getCombinationResult(getCardById(c.target), getCardById(c.incoming))), c.result)
            << getCardById(c.target).name << " + " << getCardById(c.incoming).name;

    // The result is the database card, not built from the inputs: power 5, not the sum 2 + 2 of
    // two green herbs, plus the max-health ability.
    const Card mixed = getCombinationResult(getCardById(CardId::GreenHerb), getCardById(CardId::GreenHerb));
    EXPECT_EQ(mixed.power, 5);
    EXPECT_TRUE(hasAbility(mixed, CardAbilityFlag::RaisesMaxHealth));
}

TEST(CardCombination, CombinableCardsOfAnUnknownTagMakeTheEmptyCard)
{
    Card first = getCardById(CardId::GreenHerb);
    Card second = getCardById(CardId::RedHerb);
    // Both cards keep the Combinable ability but get tag 42, a tag the combination does not know,
    // so the result is the Empty card rather than an exception.
    first.pairingTag = second.pairingTag = 42;
    EXPECT_EQ(getCombinationResult(first, second), getCardById(CardId::Empty));
}

// The upgrade must not refill the pistol, whichever side it was on.
TEST(CardCombination, SilencedPistolKeepsThePistolsRounds)
{
    const Card parts = getCardById(CardId::PistolParts);
    struct Case
    {
        Card target;
        Card incoming;
        std::int32_t ammo;
    };
    // Rounds come from the pistol side: 1 stays 1 whether the pistol is target or incoming, 0
    // stays 0, and two parts with no pistol give 0 instead of the database silenced pistol's 3.
    for (const Case& c :
         {Case{parts, pistolWithAmmo(1), 1}, Case{pistolWithAmmo(1), parts, 1},
          Case{pistolWithAmmo(3), parts, 3}, Case{parts, pistolWithAmmo(0), 0}, Case{parts, parts, 0}})
    {
        const Card result = getCombinationResult(c.target, c.incoming);
        EXPECT_EQ(cardIdOf(result), CardId::SilencedPistol);
        EXPECT_EQ(result.ammo, c.ammo) << c.target.name << " + " << c.incoming.name;
    }
}

TEST(CardCombination, InvalidPairsThrowNamingBothIllustrations)
{
    struct Case
    {
        CardId target;
        CardId incoming;
        const char* message;
    };
    for (const Case& c : {
             // The message lists the target's illustration, then the incoming card's: Pistol is 7,
             // so pistol on green herb reads 7, 1. Crest halves with herbs, a pistol with ammo and
             // two whole crests all fail here.
             Case{CardId::Pistol, CardId::GreenHerb, "Trying to combine invalid cards! 7, 1"},
             Case{CardId::MoonCrestLeft, CardId::GreenHerb, "Trying to combine invalid cards! 23, 1"},
             Case{CardId::MoonCrestRight, CardId::RedHerb, "Trying to combine invalid cards! 24, 0"},
             Case{CardId::Pistol, CardId::Ammo, "Trying to combine invalid cards! 7, 4"},
             Case{CardId::MoonCrest, CardId::SunCrest, "Trying to combine invalid cards! 25, 26"},
         })
    {
        try
        {
            getCombinationResult(getCardById(c.target), getCardById(c.incoming));
            ADD_FAILURE() << "no exception for " << c.message;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}
