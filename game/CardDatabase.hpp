#pragma once

#include "game/Card.hpp"
#include "game/CardId.hpp"

#include <cstdint>
#include <map>

// Pairing tags of the database: a key item and the lock it opens, or the two
// cards of a combinable pair, carry the same one; 0 is none. The rules and the
// scenario recipes tell the locks apart by them.
namespace PairingTag
{
inline constexpr std::int32_t Herbs = 1;           // green and red herb
inline constexpr std::int32_t MoonCrestHalves = 2; // left and right half
inline constexpr std::int32_t SpadeDoor = 3;       // spade key and door
inline constexpr std::int32_t SunMoonDoor = 4;     // both crests and the door in both of its states
inline constexpr std::int32_t DiamondDoor = 5;     // diamond key and door
inline constexpr std::int32_t YellowJewelBox = 6;  // yellow jewel and its box (and the vaccine, to no effect)
inline constexpr std::int32_t RedJewelBox = 7;     // red jewel and its box
inline constexpr std::int32_t WeaponBox = 8;       // weapon box key and the locked weapon box
inline constexpr std::int32_t PistolAndParts = 9;  // pistol and pistol parts
} // namespace PairingTag

// The illustrations by which the rules and the view recognise single cards:
// a card carries no id of its own, only the frame of its picture.
namespace Illustration
{
inline constexpr std::int32_t SilencedPistol = 6;
inline constexpr std::int32_t Pistol = 7;
inline constexpr std::int32_t Shotgun = 8;
inline constexpr std::int32_t Crossbow = 9;
inline constexpr std::int32_t RocketLauncher = 10;
inline constexpr std::int32_t Zombie = 17;
inline constexpr std::int32_t CrimsonHead = 18;
inline constexpr std::int32_t Licker = 19;
inline constexpr std::int32_t Cerberus = 20;
inline constexpr std::int32_t Tyrant = 22;
inline constexpr std::int32_t SunMoonDoorTwoSlots = 27;
inline constexpr std::int32_t WeaponBox = 35;
} // namespace Illustration

// The fixed content of the game: the record of every card kind. Filled once
// before main runs and never changed.
extern const std::map<CardId, Card> cardDatabase;

// A copy of the record of `id`; throws std::out_of_range for a value outside
// the enumeration.
Card getCardById(CardId id);

// The card that replaces `target` (the card already in the inventory) when
// `incoming` is combined into it. Both must be Combinable with equal pairing
// tags, else std::runtime_error. Only the tag decides the result; a silenced
// pistol keeps the rounds of whichever of the two cards was the pistol.
Card getCombinationResult(const Card& target, const Card& incoming);
