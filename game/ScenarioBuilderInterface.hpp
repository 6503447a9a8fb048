#pragma once

#include "game/Card.hpp"

#include <cstdint>
#include <list>

// The recipe of a scenario: its turn limit, its starting deck and the cards
// behind each lock. Every call deals new copies from the card database, and
// every deck is shuffled afresh.
class ScenarioBuilderInterface
{
public:
    virtual ~ScenarioBuilderInterface() = default;

    // Turns after which the infection kills the player.
    virtual std::int32_t getTurnLimit() const = 0;

    // A fresh starting deck; the front card is drawn first.
    virtual std::list<Card> buildDeck() const = 0;

    // The cards behind the lock of `pairingTag`, in the order they are dealt;
    // empty for a tag the recipe does not know.
    virtual std::list<Card> buildUnlockedCards(std::int32_t pairingTag) const = 0;

protected:
    ScenarioBuilderInterface() = default;
    ScenarioBuilderInterface(const ScenarioBuilderInterface&) = default;
    ScenarioBuilderInterface& operator=(const ScenarioBuilderInterface&) = default;
};
