#pragma once

#include <cstdint>

// The counters of the balanced rolls of a run, one per roll. Each moves
// against the results of its roll so that long streaks are damped.
struct RollBalances
{
    std::int32_t shotEvasion = 0;
    std::int32_t crimsonHead = 0;
    std::int32_t catchPlain = 0;
    std::int32_t catchBlind = 0;
    std::int32_t catchVigilant = 0;
    std::int32_t extraDamage = 0;
    std::int32_t catchBoostsDodge = 0;

    bool operator==(const RollBalances&) const = default;
};
