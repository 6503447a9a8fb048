#pragma once

#include <cstdint>

// The one random primitive of the rules: rand() mod `n`, shifted by `counter`,
// is high when it reaches `threshold`. The counter then moves against the
// result (down after a high, up after a low), so streaks are damped and the
// frequencies stay close to the nominal (n - threshold) / n of a zero counter.
// Uses the C library's rand, so srand fixes the sequence.
bool balancedRoll(std::int32_t n, std::int32_t threshold, std::int32_t& counter);
