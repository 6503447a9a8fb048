/*
 * Sets a ten-turn limit and builds an unshuffled deck of fifteen cards, dealt exactly in the
 * written order, with the same one-card list behind every lock.
 */
#include "game/TutorialScenarioBuilder.hpp"

#include "game/Room.hpp"

std::int32_t TutorialScenarioBuilder::getTurnLimit() const
{
    return 10;
}

std::list<Card> TutorialScenarioBuilder::buildDeck() const
{
    // This is a single fixed room, so every tutorial run deals the same sequence, starting from
    // the mixed herbs.
    return joinRooms(
        {fixedRoom({CardId::MixedHerbs, CardId::Shotgun, CardId::Ammo, CardId::RocketLauncher, CardId::Tyrant,
                    CardId::Vaccine, CardId::WeaponBoxKey, CardId::LockedWeaponBox, CardId::MoonCrestLeft,
                    CardId::MoonCrestRight, CardId::GreenHerb, CardId::RedHerb, CardId::Licker,
                    CardId::LockedWeaponBox, CardId::SpadeKey})});
}

std::list<Card> TutorialScenarioBuilder::buildUnlockedCards(std::int32_t) const
{
    // Whatever the player opens, the tutorial ends with the cure.
    return joinRooms({fixedRoom({CardId::Vaccine})});
}
