/*
 * Helpers for the card tests: they turn dealt cards back into CardId values by illustration, list
 * the ids of any range of cards, sort them, and let GoogleTest print cards and ids by name when an
 * expectation fails.
 */
#pragma once

#include "game/Card.hpp"
#include "game/CardDatabase.hpp"
#include "game/CardId.hpp"

#include <algorithm>
#include <list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// Cards carry no id of their own; the illustration is unique per kind, so it
// tells a dealt card's kind back.
inline CardId cardIdOf(const Card& card)
{
    // A linear search of the database; the first record with the same illustration wins.
    for (const auto& [id, record] : cardDatabase)
        if (record.illustrationIndex == card.illustrationIndex)
            return id;
    throw std::logic_error("card with an unknown illustration " + std::to_string(card.illustrationIndex));
}

// Works on any range of cards, such as a deck list or a vector, keeping its order.
template <typename Cards> std::vector<CardId> cardIdsOf(const Cards& cards)
{
    std::vector<CardId> ids;
    for (const Card& card : cards)
        ids.push_back(cardIdOf(card));
    return ids;
}

// Takes the vector by value and returns it sorted, so callers can compare contents without regard
// to order.
inline std::vector<CardId> sorted(std::vector<CardId> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// GoogleTest finds PrintTo by argument-dependent lookup and uses it in failure messages.
inline void PrintTo(const Card& card, std::ostream* out)
{
    *out << '"' << card.name << "\" (illustration " << card.illustrationIndex << ", ammo " << card.ammo
         << ", power " << card.power << ')';
}

inline void PrintTo(CardId id, std::ostream* out)
{
    *out << "CardId " << static_cast<int>(id) << " \"" << getCardById(id).name << '"';
}
