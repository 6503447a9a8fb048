#pragma once

// What a scripted run of the rules needs besides the engine: a deck in an
// order of its own choosing, and points of the board to drag between.

#include "game/Card.hpp"
#include "game/CardDatabase.hpp"
#include "game/CardId.hpp"
#include "game/ScenarioBuilderInterface.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace hedtest
{

// A recipe whose cards and locks the caller chooses.
class FixedRecipe final : public ScenarioBuilderInterface
{
public:
    FixedRecipe(std::vector<CardId> deck, std::map<std::int32_t, std::vector<CardId>> unlocked = {},
                std::int32_t turnLimit = 35)
        : deck(std::move(deck)), unlocked(std::move(unlocked)), turnLimit(turnLimit)
    {
    }
    std::int32_t getTurnLimit() const override { return turnLimit; }
    std::list<Card> buildDeck() const override { return cards(deck); }
    std::list<Card> buildUnlockedCards(std::int32_t tag) const override
    {
        const auto found = unlocked.find(tag);
        return found == unlocked.end() ? std::list<Card>{} : cards(found->second);
    }
    static std::list<Card> cards(const std::vector<CardId>& ids)
    {
        std::list<Card> result;
        for (const CardId id : ids)
            result.push_back(getCardById(id));
        return result;
    }

private:
    std::vector<CardId> deck;
    std::map<std::int32_t, std::vector<CardId>> unlocked;
    std::int32_t turnLimit;
};

// Points of the board (in board units) that fall in one area each.
namespace at
{
inline const sf::Vector2f mainCard{44.f, 84.f};
inline const sf::Vector2f discard{105.f, 100.f};
inline const sf::Vector2f healthBar{64.f, 162.f};
inline const sf::Vector2f inventory{4.f, 200.f}; // in the inventory, beside the slots
inline const sf::Vector2f nowhere{110.f, 30.f};
inline sf::Vector2f slot(std::size_t k)
{
    return {20.f + 43.5f * static_cast<float>(k), 201.f};
}
inline sf::Vector2f choice(std::size_t k)
{
    return {20.f + 43.5f * static_cast<float>(k), 128.f};
}
} // namespace at

} // namespace hedtest
