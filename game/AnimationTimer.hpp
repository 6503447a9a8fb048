#pragma once

#include <cstdint>

// The clock of one timed effect (a board animation, an end screen's flash or
// fade), in microseconds. The progress is not clamped: in the frame that
// finishes an effect it can exceed 1.
struct AnimationTimer
{
    std::int64_t elapsed = 0;
    std::int64_t duration = 0;
    float progress = 0.f;

    // Moves the clock on by `microseconds` and recomputes the progress; true
    // once the elapsed time has passed the duration (reaching it is not enough).
    bool advance(std::int64_t microseconds);

    bool isFinished() const { return elapsed > duration; }

    bool operator==(const AnimationTimer&) const = default;
};
