#pragma once

#include <cstdint>
#include <utility>

// What a card is, as bits of Card::typeFlags.
enum class CardTypeFlag : std::uint32_t
{
    Pickable = 0x1, // the main card may be taken into an inventory slot
    Monster = 0x2,
    Weapon = 0x4,
    Healing = 0x8, // may be used on the health bar
    Ammo = 0x10,
    KeyItem = 0x20, // opens the Lock of equal pairing tag
    Lock = 0x40,
    PairHalf = 0x80, // marks the moon crest halves; no rule reads it
};

// What a card can do beyond its type, as bits of Card::abilityFlags.
enum class CardAbilityFlag : std::uint32_t
{
    Vigilant = 0x2,
    Retaliate = 0x4,
    Evasive = 0x8,
    Blind = 0x10,
    SpawnsCrimsonHead = 0x20,
    Combinable = 0x40,
    Container = 0x80,
    CuresInfection = 0x100,
    NegatesEvasion = 0x200,
    BoostsDodge = 0x400,
    ExtraDamageChance = 0x800,
    AmmoOnKill = 0x1000,
    RaisesMaxHealth = 0x2000,
};

// One card: a plain 128-byte record copied by value wherever a card lives. The
// rules change a copy's ammo and power freely; the texts point into the card
// database and never change.
struct Card
{
    static constexpr int textLength = 17; // 16 characters and the terminating NUL
    static constexpr int textLines = 4;

    // Frame of the picture in the illustrations sheet; a numbering of its own,
    // which the rules also use to recognise single cards.
    std::int32_t illustrationIndex;
    std::uint32_t typeFlags;
    std::uint32_t abilityFlags;
    // File name of the sound effect played when the card acts.
    const char* sound;
    // A weapon's rounds, or the rounds an ammo card restores.
    std::int32_t ammo;
    // The diamonds: a weapon's damage, a healing amount, a monster's life and attack.
    std::int32_t power;
    // Equal tags link a key to its lock and the two cards of a combinable pair.
    std::int32_t pairingTag;
    char name[textLength];
    // Unused lines are empty and follow the used ones.
    char text[textLines][textLength];
};

static_assert(sizeof(Card) == 128, "Card is a fixed 128-byte record");

// Compares every field, the texts by their characters.
bool operator==(const Card& left, const Card& right);

template <typename... Flags> constexpr std::uint32_t flagBits(Flags... flags)
{
    return (std::uint32_t{0} | ... | std::to_underlying(flags));
}

constexpr bool hasType(const Card& card, CardTypeFlag flag)
{
    return (card.typeFlags & std::to_underlying(flag)) != 0;
}

constexpr bool hasAbility(const Card& card, CardAbilityFlag flag)
{
    return (card.abilityFlags & std::to_underlying(flag)) != 0;
}
