/*
 * Sets a sixty-turn limit and builds the normal deck from two shuffled rooms joined in order. The
 * cards behind each door tag are built afresh on each call, and an unknown tag gives an empty
 * list.
 */
#include "game/NormalScenarioBuilder.hpp"

#include "game/CardDatabase.hpp"
#include "game/Room.hpp"

std::int32_t NormalScenarioBuilder::getTurnLimit() const
{
    return 60;
}

std::list<Card> NormalScenarioBuilder::buildDeck() const
{
    // The spade door sits in the first room and the spade key in the second, so the key is always
    // drawn after the door.
    return joinRooms(
        {shuffledRoom({CardId::Ammo, CardId::SpadeDoor, CardId::Zombie, CardId::Zombie, CardId::Cerberus}),
         shuffledRoom({CardId::Zombie, CardId::SpadeKey, CardId::DiamondDoor, CardId::FirstAidSpray})});
}

std::list<Card> NormalScenarioBuilder::buildUnlockedCards(std::int32_t pairingTag) const
{
    switch (pairingTag)
    {
    case PairingTag::SpadeDoor:
        return joinRooms(
            {shuffledRoom({CardId::PistolParts, CardId::SunCrest, CardId::DiamondKey, CardId::Cerberus,
                           CardId::CrimsonHead, CardId::Crate, CardId::GreenHerb})});
    case PairingTag::DiamondDoor:
        return joinRooms({shuffledRoom({CardId::Shotgun, CardId::MoonCrest, CardId::SunMoonDoorTwoSlots,
                                        CardId::Licker, CardId::Zombie, CardId::Cerberus, CardId::CrimsonHead,
                                        CardId::Crate, CardId::Ammo})});
    case PairingTag::SunMoonDoor:
        // This room is fixed, so the crimson head and the licker always come before the vaccine.
        return joinRooms({fixedRoom({CardId::CrimsonHead, CardId::Licker, CardId::Vaccine})});
    default:
        return {};
    }
}
