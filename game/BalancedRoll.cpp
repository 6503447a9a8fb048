/*
 * Draws rand() mod n plus counter, reports whether it reaches threshold, then steps counter
 * against that result.
 */
#include "game/BalancedRoll.hpp"

#include <cstdlib>

bool balancedRoll(std::int32_t n, std::int32_t threshold, std::int32_t& counter)
{
    const std::int32_t value = std::rand() % n + counter;
    const bool high = value >= threshold;
    counter += high ? -1 : 1;
    return high;
}
