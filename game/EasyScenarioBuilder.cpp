/*
 * The easy scenario's recipe. It sets a 35-turn limit and a first deck of seven shuffled cards
 * joined with a fixed room holding the spade key. It also gives the rooms dealt when the spade and
 * diamond doors open.
 */
#include "game/EasyScenarioBuilder.hpp"

#include "game/CardDatabase.hpp"
#include "game/Room.hpp"

std::int32_t EasyScenarioBuilder::getTurnLimit() const
{
    return 35;
}

std::list<Card> EasyScenarioBuilder::buildDeck() const
{
    return joinRooms({shuffledRoom({CardId::Ammo, CardId::GreenHerb, CardId::SpadeDoor, CardId::Zombie,
                                    CardId::Zombie, CardId::Zombie, CardId::DiamondDoor}),
                      fixedRoom({CardId::SpadeKey})});
}

std::list<Card> EasyScenarioBuilder::buildUnlockedCards(std::int32_t pairingTag) const
{
    switch (pairingTag)
    {
    // The diamond key lies only in this room, so the diamond door in the first deck can open only
    // after the spade door.
    case PairingTag::SpadeDoor:
        return joinRooms({shuffledRoom({CardId::DiamondKey, CardId::Crate, CardId::Cerberus, CardId::Cerberus,
                                        CardId::Crossbow, CardId::Zombie, CardId::RedHerb})});
    case PairingTag::DiamondDoor:
        return joinRooms({fixedRoom({CardId::Licker, CardId::Vaccine})});
    // Any other tag opens onto no cards, and dealNextIncomingCard then deals nothing.
    default:
        return {};
    }
}
