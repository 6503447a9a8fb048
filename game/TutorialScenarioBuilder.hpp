#pragma once

#include "game/ScenarioBuilderInterface.hpp"

// The tutorial run: a fixed deck that teaches every kind of card, and a vaccine behind any lock.
class TutorialScenarioBuilder final : public ScenarioBuilderInterface
{
public:
    std::int32_t getTurnLimit() const override;
    std::list<Card> buildDeck() const override;
    std::list<Card> buildUnlockedCards(std::int32_t pairingTag) const override;
};
