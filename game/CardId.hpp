#pragma once

#include <cstdint>

// The kinds of card, keys of the card database. Empty is a placeholder that no
// deck deals; the playable kinds are 1 to 35.
enum class CardId : std::int32_t
{
    Empty = 0,
    Pistol = 1,
    SilencedPistol = 2,
    Shotgun = 3,
    Crossbow = 4,
    RocketLauncher = 5,
    Ammo = 6,
    PistolParts = 7,
    GreenHerb = 8,
    RedHerb = 9,
    MixedHerbs = 10,
    FirstAidSpray = 11,
    MoonCrestLeft = 12,
    MoonCrestRight = 13,
    MoonCrest = 14,
    SunCrest = 15,
    SunMoonDoorTwoSlots = 16,
    SunMoonDoorOneSlot = 17,
    SpadeKey = 18,
    SpadeDoor = 19,
    DiamondKey = 20,
    DiamondDoor = 21,
    RedJewel = 22,
    RedJewelBox = 23,
    YellowJewel = 24,
    YellowJewelBox = 25,
    Vaccine = 26,
    WeaponBoxKey = 27,
    LockedWeaponBox = 28,
    WeaponBox = 29,
    Zombie = 30,
    CrimsonHead = 31,
    Licker = 32,
    Cerberus = 33,
    Tyrant = 34,
    Crate = 35,
};
