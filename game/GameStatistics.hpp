#pragma once

#include <cstdint>

// The counters of one run, shown on the victory screen.
struct GameStatistics
{
    // Cards taken and skipped, weapons fired and keys used; the infection
    // follows it.
    std::int32_t turnsTaken = 0;
    std::int32_t enemiesRouted = 0;
    std::int32_t shotsFired = 0;
    // The power of every monster that hit the player, summed.
    std::int32_t damageTaken = 0;

    bool operator==(const GameStatistics&) const = default;
};
