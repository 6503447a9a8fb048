#pragma once

#include "game/ScenarioBuilderInterface.hpp"

// The nightmare run: one shuffled room of ten, then the diamond, spade and sun/moon doors.
class NightmareScenarioBuilder final : public ScenarioBuilderInterface
{
public:
    std::int32_t getTurnLimit() const override;
    std::list<Card> buildDeck() const override;
    std::list<Card> buildUnlockedCards(std::int32_t pairingTag) const override;
};
