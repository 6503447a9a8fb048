#pragma once

#include "game/ScenarioBuilderInterface.hpp"

// The normal run: the spade, diamond and sun/moon doors in turn.
class NormalScenarioBuilder final : public ScenarioBuilderInterface
{
public:
    std::int32_t getTurnLimit() const override;
    std::list<Card> buildDeck() const override;
    std::list<Card> buildUnlockedCards(std::int32_t pairingTag) const override;
};
