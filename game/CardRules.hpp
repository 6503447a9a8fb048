#pragma once

#include "game/Card.hpp"

#include <optional>

// The rule predicates that need no engine: the rules engine asks them before a
// card is taken or dropped, the view to highlight a drop target.

// True when `incoming` can be put into `target` (the card already in the
// inventory): ammo into a weapon holding fewer than 3 rounds, or two
// Combinable cards of equal pairing tag.
bool canCombineCards(const Card& target, const Card& incoming);

// True when using `card` on `target` does something: a loaded weapon on a
// monster, or a key on the lock of its tag.
bool canUseCardOn(const Card& card, const Card& target);

// The same for the main card area, which may hold no card at all (the deck and
// the discard pile both empty): nothing can be used on an empty area.
bool canUseCardOn(const Card& card, const std::optional<Card>& target);
