/*
 * Holds the fixed record of every card in a constant table whose position equals the card's id,
 * checked at compile time, and answers lookups and combinations from it. getCardById indexes the
 * table and hands back a copy that the rules may change freely. cardDatabase offers the same
 * records as a map keyed by id, built during static initialisation. getCombinationResult checks
 * that a pair may combine before choosing its product by pairing tag.
 */
#include "game/CardDatabase.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace
{

using enum CardTypeFlag;
using enum CardAbilityFlag;

// Fills the type or ability field of a record that has no bits. Each record below lists, in order,
// the illustration frame, type bits, ability bits, sound file, rounds, power, pairing tag, name
// and up to four text lines, and {} leaves every line empty. A name or line of more than 16
// characters leaves no room for the NUL and fails to compile, as do more than 36 entries.
constexpr std::uint32_t none = 0;

// clang-format off
constexpr std::array<std::pair<CardId, Card>, 36> cardRecords{{
    {CardId::Empty, {36, none, none, "buzzer.wav", 0, 0, 0, "--empty--", {}}},
    {CardId::Pistol, {Illustration::Pistol, flagBits(Pickable, Weapon), flagBits(Combinable), "GUN01.wav",
        3, 1, PairingTag::PistolAndParts, "pistol", {}}},
    {CardId::SilencedPistol, {Illustration::SilencedPistol, flagBits(Pickable, Weapon),
        flagBits(NegatesEvasion, BoostsDodge), "wraith_decks_silenced_pistol.wav", 3, 1, 0, "silenced pistol",
        {"boosts your", "dodge chance,", "negates evasive", "monster ability."}}},
    {CardId::Shotgun, {Illustration::Shotgun, flagBits(Pickable, Weapon),
        flagBits(NegatesEvasion, ExtraDamageChance), "SHOT01.wav", 2, 2, 0, "shotgun",
        {"chance to deal", "extra damage,", "negates evasive", "moster ability"}}},
    {CardId::Crossbow, {Illustration::Crossbow, flagBits(Pickable, Weapon), flagBits(AmmoOnKill),
        "crossbow.wav", 2, 1, 0, "crossbow", {"refills 1 ammo", "when moster is", "killed."}}},
    {CardId::RocketLauncher, {Illustration::RocketLauncher, flagBits(Pickable, Weapon),
        flagBits(NegatesEvasion), "rocket_explosion.wav", 1, 3, 0, "rocket launcher",
        {"negates evasive", "monster ability"}}},
    {CardId::Ammo, {4, flagBits(Pickable, Ammo), none, "shotgun_reload.wav", 3, 0, 0, "ammo",
        {"restores ammo", "for a chosen", "weapon."}}},
    {CardId::PistolParts, {5, flagBits(Pickable), flagBits(Combinable), "crafting.wav",
        0, 0, PairingTag::PistolAndParts, "pistol parts", {"upgrade your", "pistol with", "these parts"}}},
    {CardId::GreenHerb, {1, flagBits(Pickable, Healing), flagBits(Combinable), "crafting.wav",
        0, 2, PairingTag::Herbs, "green herb",
        {"restores portion", "of your health.", "try mixing with", "red herb."}}},
    {CardId::RedHerb, {0, flagBits(Pickable, Healing), flagBits(Combinable), "crafting.wav",
        0, 1, PairingTag::Herbs, "red herb",
        {"restores portion", "of your health.", "try mixing with", "green herb."}}},
    {CardId::MixedHerbs, {2, flagBits(Pickable, Healing), flagBits(RaisesMaxHealth), "heal.wav", 0, 5, 0,
        "mixed herbs", {"restores to full", "health.", "also increases", "max health."}}},
    {CardId::FirstAidSpray, {3, flagBits(Pickable, Healing), none, "heal.wav", 0, 3, 0, "first-aid spray",
        {"restores most", "of your health."}}},
    {CardId::MoonCrestLeft, {23, flagBits(Pickable, PairHalf), flagBits(Combinable), "crafting.wav",
        0, 0, PairingTag::MoonCrestHalves, "moon crest (l)", {"combine with the", "other half."}}},
    {CardId::MoonCrestRight, {24, flagBits(Pickable, PairHalf), flagBits(Combinable), "crafting.wav",
        0, 0, PairingTag::MoonCrestHalves, "moon crest (r)", {"combine with the", "other half."}}},
    {CardId::MoonCrest, {25, flagBits(Pickable, KeyItem), none, "buzzer.wav", 0, 0, PairingTag::SunMoonDoor,
        "moon crest", {"hexagonal crest", "with an image of", "a half moon."}}},
    {CardId::SunCrest, {26, flagBits(Pickable, KeyItem), none, "buzzer.wav", 0, 0, PairingTag::SunMoonDoor,
        "sun crest", {"hexagonal crest", "with an image of", "a sun."}}},
    {CardId::SunMoonDoorTwoSlots, {Illustration::SunMoonDoorTwoSlots, flagBits(Lock), none, "KEY_DOOR.wav",
        0, 0, PairingTag::SunMoonDoor, "sun/moon door",
        {"there are slots", "for two hex-", "shaped crests."}}},
    {CardId::SunMoonDoorOneSlot, {28, flagBits(Lock), none, "KEY_DOOR.wav", 0, 0, PairingTag::SunMoonDoor,
        "sun/moon door", {"there is a slot", "for one more", "crest."}}},
    {CardId::SpadeKey, {29, flagBits(Pickable, KeyItem), none, "buzzer.wav", 0, 0, PairingTag::SpadeDoor,
        "spade key", {"key with a", "spade symbol."}}},
    {CardId::SpadeDoor, {30, flagBits(Lock), none, "KEY_DOOR.wav", 0, 0, PairingTag::SpadeDoor, "door",
        {"there's a spade", "symbol above", "the keyhole."}}},
    {CardId::DiamondKey, {31, flagBits(Pickable, KeyItem), none, "buzzer.wav", 0, 0, PairingTag::DiamondDoor,
        "diamond key", {"key with a", "diamond symbol."}}},
    {CardId::DiamondDoor, {32, flagBits(Lock), none, "KEY_DOOR.wav", 0, 0, PairingTag::DiamondDoor, "door",
        {"there is a", "diamond symbol", "above the", "keyhole."}}},
    {CardId::RedJewel, {15, flagBits(Pickable, KeyItem), none, "buzzer.wav", 0, 0, PairingTag::RedJewelBox,
        "red jewel", {}}},
    {CardId::RedJewelBox, {16, flagBits(Lock), none, "crate.wav", 0, 0, PairingTag::RedJewelBox,
        "red jewel box", {"there is a slot", "for a big jewel."}}},
    {CardId::YellowJewel, {13, flagBits(Pickable, KeyItem), none, "buzzer.wav",
        0, 0, PairingTag::YellowJewelBox, "yellow jewel", {}}},
    {CardId::YellowJewelBox, {14, flagBits(Lock), none, "crate.wav", 0, 0, PairingTag::YellowJewelBox,
        "yellow jewel box", {"there is a slot", "for a big jewel."}}},
    {CardId::Vaccine, {12, flagBits(Pickable, Healing), flagBits(CuresInfection), "heal.wav",
        0, 0, PairingTag::YellowJewelBox, "vaccine", {"use this to cure", "the infection."}}},
    {CardId::WeaponBoxKey, {33, flagBits(Pickable, KeyItem), none, "buzzer.wav", 0, 0, PairingTag::WeaponBox,
        "weapon box key", {}}},
    {CardId::LockedWeaponBox, {34, flagBits(Lock), none, "KEY_DOOR.wav", 0, 0, PairingTag::WeaponBox,
        "locked wpn. box", {}}},
    {CardId::WeaponBox, {Illustration::WeaponBox, none, flagBits(Container), "crate.wav", 0, 0, 0,
        "weapon box", {"try putting this", "card into your", "inventory."}}},
    {CardId::Zombie, {Illustration::Zombie, flagBits(Monster), flagBits(SpawnsCrimsonHead),
        "wraithdecks_zombie_growl.wav", 0, 1, 0, "zombie",
        {"on killed:", "chance to spawn", "a crimson head."}}},
    {CardId::CrimsonHead, {Illustration::CrimsonHead, flagBits(Monster), flagBits(Vigilant),
        "wraithdecks_zombie_growl2.wav", 0, 2, 0, "crimson head",
        {"vigilant:", "decreases your", "chance to evade."}}},
    {CardId::Licker, {Illustration::Licker, flagBits(Monster), flagBits(Blind), "HU_SMASH.wav", 0, 3, 0,
        "licker", {"blind:", "increases your", "chance to evade."}}},
    {CardId::Cerberus, {Illustration::Cerberus, flagBits(Monster), flagBits(Vigilant, Evasive),
        "wraithdecks_dog.wav", 0, 1, 0, "cerberus",
        {"evasive,vigilant", "decreases your", "chance to hit", "and evade."}}},
    {CardId::Tyrant, {Illustration::Tyrant, flagBits(Monster), flagBits(Vigilant, Retaliate), "TY_SLICE.wav",
        0, 5, 0, "tyrant t-002", {"retaliate", "vigilant"}}},
    {CardId::Crate, {11, none, flagBits(Container), "crate.wav", 0, 0, 0, "crate",
        {"try putting this", "card into your", "inventory."}}},
}};
// clang-format on

// Stored in id order, so a lookup is an index; as constant data it is also
// safe to read from any static initialiser, before the map below exists.
constexpr bool inIdOrder()
{
    // Each entry's id must equal its position. If two records were swapped, or fewer than 36 were
    // written, the zero-filled or misplaced entries fail this comparison.
    for (std::size_t index = 0; index < cardRecords.size(); ++index)
        if (std::to_underlying(cardRecords[index].first) != static_cast<std::int32_t>(index))
            return false;
    return true;
}
// Breaks the build at once instead of letting getCardById return the wrong card.
static_assert(inIdOrder());

} // namespace

// Keyed and ordered by id, the map holds its own copies of the 36 records; getCardById reads the
// array, not this map.
const std::map<CardId, Card> cardDatabase(cardRecords.begin(), cardRecords.end());

Card getCardById(CardId id)
{
    // The id's underlying value becomes the index; a negative id would convert to a very large
    // index and so also throw.
    const auto index = static_cast<std::size_t>(std::to_underlying(id));
    // An id of 36, one past the last record, throws out_of_range with a message naming 36.
    if (index >= cardRecords.size())
        throw std::out_of_range(fmt::format("getCardById: no card with id {}", std::to_underlying(id)));
    // Returned by value, so changing the ammo or power of the result leaves the table untouched.
    return cardRecords[index].second;
}

Card getCombinationResult(const Card& target, const Card& incoming)
{
    // Both cards need the Combinable bit and equal tags: a pistol with a green herb fails on the
    // tag, and a silenced pistol lacks the bit, so each throws runtime_error naming both
    // illustration indexes.
    if (!hasAbility(target, CardAbilityFlag::Combinable) ||
        !hasAbility(incoming, CardAbilityFlag::Combinable) || target.pairingTag != incoming.pairingTag)
        throw std::runtime_error(fmt::format("Trying to combine invalid cards! {}, {}",
                                             target.illustrationIndex, incoming.illustrationIndex));

    // The tags are equal by now, so the target's tag alone picks the product.
    switch (target.pairingTag)
    {
    // Any two herb records that pass the check give mixed herbs, whichever of them is the target.
    case PairingTag::Herbs:
        return getCardById(CardId::MixedHerbs);
    case PairingTag::MoonCrestHalves:
        return getCardById(CardId::MoonCrest);
    case PairingTag::PistolAndParts:
    {
        // The upgrade keeps the pistol's rounds instead of starting full.
        Card result = getCardById(CardId::SilencedPistol);
        // The rounds come from whichever card is the weapon: a pistol with 1 round as target and
        // the parts as incoming give a silenced pistol with 1 round, not the record's 3, and with
        // the parts as target the pistol's rounds come from incoming.
        result.ammo = hasType(target, CardTypeFlag::Weapon) ? target.ammo : incoming.ammo;
        return result;
    }
    // A combinable pair of any other tag yields the Empty card; no record in the table is
    // combinable under another tag.
    default:
        return getCardById(CardId::Empty);
    }
}
