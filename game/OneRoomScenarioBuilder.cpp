/*
 * Sets a hundred-turn limit and deals the one-room run as a single shuffled room of twenty-five
 * cards. Only the sun/moon door tag has cards behind it; every other tag gives an empty list.
 */
#include "game/OneRoomScenarioBuilder.hpp"

#include "game/CardDatabase.hpp"
#include "game/Room.hpp"

std::int32_t OneRoomScenarioBuilder::getTurnLimit() const
{
    return 100;
}

std::list<Card> OneRoomScenarioBuilder::buildDeck() const
{
    // Five zombies, three cerberi and two lickers are shuffled in with every item, so any card can
    // turn up anywhere in the deck.
    return joinRooms(
        {shuffledRoom({CardId::GreenHerb,      CardId::RedHerb,         CardId::FirstAidSpray,
                       CardId::WeaponBoxKey,   CardId::LockedWeaponBox, CardId::Crate,
                       CardId::Crate,          CardId::SunCrest,        CardId::SunMoonDoorTwoSlots,
                       CardId::RedJewel,       CardId::RedJewelBox,     CardId::YellowJewel,
                       CardId::YellowJewelBox, CardId::MoonCrestLeft,   CardId::Zombie,
                       CardId::Zombie,         CardId::Zombie,          CardId::Zombie,
                       CardId::Zombie,         CardId::CrimsonHead,     CardId::Cerberus,
                       CardId::Cerberus,       CardId::Cerberus,        CardId::Licker,
                       CardId::Licker})});
}

std::list<Card> OneRoomScenarioBuilder::buildUnlockedCards(std::int32_t pairingTag) const
{
    switch (pairingTag)
    {
    case PairingTag::SunMoonDoor:
        // This room is fixed, so the tyrant always stands between the crate and the vaccine.
        return joinRooms({fixedRoom({CardId::Crate, CardId::Tyrant, CardId::Vaccine})});
    default:
        return {};
    }
}
