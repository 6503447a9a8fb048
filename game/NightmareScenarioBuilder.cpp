/*
 * Sets a hundred-turn limit and starts the nightmare run from one shuffled room of ten. The spade
 * door and the sun/moon door slot appear only among the cards dealt when the diamond door opens.
 * Unlocked lists are rebuilt on each call, and any tag outside the three doors yields none.
 */
#include "game/NightmareScenarioBuilder.hpp"

#include "game/CardDatabase.hpp"
#include "game/Room.hpp"

std::int32_t NightmareScenarioBuilder::getTurnLimit() const
{
    return 100;
}

std::list<Card> NightmareScenarioBuilder::buildDeck() const
{
    // The door and its key share one shuffled room, so the diamond key may be drawn before or
    // after the diamond door.
    return joinRooms({shuffledRoom({CardId::RedHerb, CardId::Cerberus, CardId::Zombie, CardId::Zombie,
                                    CardId::DiamondDoor, CardId::SpadeKey, CardId::Crate, CardId::DiamondKey,
                                    CardId::CrimsonHead, CardId::RedJewelBox})});
}

std::list<Card> NightmareScenarioBuilder::buildUnlockedCards(std::int32_t pairingTag) const
{
    switch (pairingTag)
    {
    case PairingTag::DiamondDoor:
        return joinRooms(
            {shuffledRoom({CardId::RedJewel, CardId::Licker, CardId::SpadeDoor, CardId::SunMoonDoorTwoSlots,
                           CardId::MoonCrestLeft, CardId::YellowJewelBox, CardId::WeaponBoxKey,
                           CardId::Cerberus, CardId::Zombie, CardId::Ammo, CardId::GreenHerb})});
    case PairingTag::SpadeDoor:
        return joinRooms(
            {shuffledRoom({CardId::Ammo, CardId::SunCrest, CardId::Tyrant, CardId::LockedWeaponBox,
                           CardId::YellowJewel, CardId::Zombie, CardId::FirstAidSpray})});
    case PairingTag::SunMoonDoor:
        // This room is fixed, so its two crates lead and the vaccine is always the last card.
        return joinRooms(
            {fixedRoom({CardId::Crate, CardId::Licker, CardId::Crate, CardId::Tyrant, CardId::Vaccine})});
    default:
        return {};
    }
}
