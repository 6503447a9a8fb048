/*
 * Sets an eighty-turn limit and builds the hard deck from a shuffled room of nine followed by a
 * fixed room of two. It also builds a separate card list for each door tag. Each call builds its
 * rooms anew, so every deck and every unlocked list is reshuffled.
 */
#include "game/HardScenarioBuilder.hpp"

#include "game/CardDatabase.hpp"
#include "game/Room.hpp"

std::int32_t HardScenarioBuilder::getTurnLimit() const
{
    return 80;
}

std::list<Card> HardScenarioBuilder::buildDeck() const
{
    // The fixed room is joined last, so the diamond key and then the first aid spray are always
    // the final two cards drawn.
    return joinRooms({shuffledRoom({CardId::Ammo, CardId::MoonCrestLeft, CardId::SpadeDoor,
                                    CardId::DiamondDoor, CardId::SunMoonDoorTwoSlots, CardId::Zombie,
                                    CardId::Zombie, CardId::Cerberus, CardId::Cerberus}),
                      fixedRoom({CardId::DiamondKey, CardId::FirstAidSpray})});
}

std::list<Card> HardScenarioBuilder::buildUnlockedCards(std::int32_t pairingTag) const
{
    switch (pairingTag)
    {
    case PairingTag::DiamondDoor:
        // This room holds the spade key and the sun crest, so opening the diamond door supplies
        // what the later doors need.
        return joinRooms({shuffledRoom({CardId::RedJewel, CardId::WeaponBox, CardId::Crate,
                                        CardId::CrimsonHead, CardId::SunCrest, CardId::SpadeKey,
                                        CardId::Zombie, CardId::Ammo, CardId::Cerberus})});
    case PairingTag::SpadeDoor:
        return joinRooms(
            {shuffledRoom({CardId::RedJewelBox, CardId::MoonCrestRight, CardId::Licker, CardId::Licker,
                           CardId::Zombie, CardId::GreenHerb, CardId::Ammo, CardId::Ammo})});
    case PairingTag::SunMoonDoor:
        // The sun/moon room is fixed, so the vaccine always comes out last.
        return joinRooms({fixedRoom({CardId::Licker, CardId::Crate, CardId::Tyrant, CardId::Vaccine})});
    // Any tag outside the three doors yields an empty list, so nothing is dealt.
    default:
        return {};
    }
}
