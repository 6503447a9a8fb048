#pragma once

#include "game/Card.hpp"
#include "game/CardId.hpp"

#include <map>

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
