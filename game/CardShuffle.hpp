#pragma once

#include "game/Card.hpp"
#include "game/CardId.hpp"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// The two random draws of the game that are not balanced rolls: deck shuffles
// and container contents. Each call without an engine seeds a new one from the
// system's random device, so no shuffle is reproducible; the overloads that
// take an engine exist so that tests can fix the outcome.

// A new engine seeded with one value of std::random_device.
std::mt19937 makeShuffleEngine();

void shuffleCards(std::vector<Card>& room, std::mt19937& engine);
void shuffleCards(std::vector<Card>& room);

// The three cards offered when a container is taken: fixed for the weapon box
// (illustration 35), otherwise three of ammo, ammo, red herb, red herb,
// first-aid spray and green herb in shuffled order.
std::array<CardId, 3> rollContainerContents(std::int32_t illustrationIndex, std::mt19937& engine);
std::array<CardId, 3> rollContainerContents(std::int32_t illustrationIndex);
