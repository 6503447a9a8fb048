#include "game/EasyScenarioBuilder.hpp"

#include "game/Room.hpp"

namespace
{

constexpr std::int32_t spadeDoorTag = 3;
constexpr std::int32_t diamondDoorTag = 5;

} // namespace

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
    case spadeDoorTag:
        return joinRooms({shuffledRoom({CardId::DiamondKey, CardId::Crate, CardId::Cerberus, CardId::Cerberus,
                                        CardId::Crossbow, CardId::Zombie, CardId::RedHerb})});
    case diamondDoorTag:
        return joinRooms({fixedRoom({CardId::Licker, CardId::Vaccine})});
    default:
        return {};
    }
}
