#pragma once

#include "game/ScenarioBuilderInterface.hpp"

// The one-room run: every puzzle in one shuffled room, and the vaccine behind the sun/moon door.
class OneRoomScenarioBuilder final : public ScenarioBuilderInterface
{
public:
    std::int32_t getTurnLimit() const override;
    std::list<Card> buildDeck() const override;
    std::list<Card> buildUnlockedCards(std::int32_t pairingTag) const override;
};
