#include "game/NormalScenarioBuilder.hpp"

#include "game/Room.hpp"

namespace
{

constexpr std::int32_t spadeDoorTag = 3;
constexpr std::int32_t sunMoonDoorTag = 4;
constexpr std::int32_t diamondDoorTag = 5;

} // namespace

std::int32_t NormalScenarioBuilder::getTurnLimit() const
{
    return 60;
}

std::list<Card> NormalScenarioBuilder::buildDeck() const
{
    return joinRooms(
        {shuffledRoom({CardId::Ammo, CardId::SpadeDoor, CardId::Zombie, CardId::Zombie, CardId::Cerberus}),
         shuffledRoom({CardId::Zombie, CardId::SpadeKey, CardId::DiamondDoor, CardId::FirstAidSpray})});
}

std::list<Card> NormalScenarioBuilder::buildUnlockedCards(std::int32_t pairingTag) const
{
    switch (pairingTag)
    {
    case spadeDoorTag:
        return joinRooms(
            {shuffledRoom({CardId::PistolParts, CardId::SunCrest, CardId::DiamondKey, CardId::Cerberus,
                           CardId::CrimsonHead, CardId::Crate, CardId::GreenHerb})});
    case diamondDoorTag:
        return joinRooms({shuffledRoom({CardId::Shotgun, CardId::MoonCrest, CardId::SunMoonDoorTwoSlots,
                                        CardId::Licker, CardId::Zombie, CardId::Cerberus, CardId::CrimsonHead,
                                        CardId::Crate, CardId::Ammo})});
    case sunMoonDoorTag:
        return joinRooms({fixedRoom({CardId::CrimsonHead, CardId::Licker, CardId::Vaccine})});
    default:
        return {};
    }
}
