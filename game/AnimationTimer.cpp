#include "game/AnimationTimer.hpp"

bool AnimationTimer::advance(std::int64_t microseconds)
{
    elapsed += microseconds;
    // Both in seconds and single precision first, so every caller sees the
    // same rounding of the progress.
    progress = (static_cast<float>(elapsed) / 1000000.f) / (static_cast<float>(duration) / 1000000.f);
    return isFinished();
}
