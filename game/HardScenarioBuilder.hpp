#pragma once

#include "game/ScenarioBuilderInterface.hpp"

// The hard run: the diamond door first, then the spade door, then the sun/moon door.
class HardScenarioBuilder final : public ScenarioBuilderInterface
{
public:
    std::int32_t getTurnLimit() const override;
    std::list<Card> buildDeck() const override;
    std::list<Card> buildUnlockedCards(std::int32_t pairingTag) const override;
};
