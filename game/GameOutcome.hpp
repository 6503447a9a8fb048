#pragma once

#include <cstdint>

// How a finished run ended; the end screens choose their texts by it. The
// values are fixed.
enum class GameOutcome : std::int32_t
{
    Survived = 0,
    Infected = 1,
    KilledByZombie = 2,
    KilledByCerberus = 3,
    KilledByCrimsonHead = 4,
    KilledByLicker = 5,
    KilledByTyrant = 6,
};
