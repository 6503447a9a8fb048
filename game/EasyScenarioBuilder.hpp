#pragma once

#include "game/ScenarioBuilderInterface.hpp"

// The easy run: two rooms behind the spade and the diamond door.
class EasyScenarioBuilder final : public ScenarioBuilderInterface
{
public:
    std::int32_t getTurnLimit() const override;
    std::list<Card> buildDeck() const override;
    std::list<Card> buildUnlockedCards(std::int32_t pairingTag) const override;
};
