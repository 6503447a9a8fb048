/*
 * Reads the timer of any animation kind, and derives shot durations from sound lengths and impact
 * frames from weapon illustrations.
 */
#include "game/BoardAnimation.hpp"

#include "game/CardDatabase.hpp"

#include <algorithm>

namespace
{

std::int64_t atLeast(float minimumSeconds, std::int64_t microseconds)
{
    // The floor wins when the sound is shorter: 100000 µs against 0.25 s gives 250000, while
    // 2000000 stays 2000000.
    const float seconds = std::max(minimumSeconds, static_cast<float>(microseconds) / 1000000.f);
    return static_cast<std::int64_t>(seconds * 1000000.f);
}

} // namespace

AnimationTimer& getTimer(BoardAnimation& animation)
{
    // This compiles only while every alternative of BoardAnimation has a member named timer.
    return std::visit([](auto& kind) -> AnimationTimer& { return kind.timer; }, animation);
}

const AnimationTimer& getTimer(const BoardAnimation& animation)
{
    return std::visit([](const auto& kind) -> const AnimationTimer& { return kind.timer; }, animation);
}

std::int64_t shotImpactDuration(std::int64_t weaponSoundLength)
{
    return atLeast(0.25f, weaponSoundLength);
}

std::int64_t shotMissedDuration(std::int64_t projectileDuration)
{
    return atLeast(0.4f, projectileDuration);
}

std::int32_t shotImpactEffectFrame(std::int32_t weaponIllustrationIndex)
{
    switch (weaponIllustrationIndex)
    {
    // Both pistols share frame 17.
    case Illustration::SilencedPistol:
    case Illustration::Pistol:
        return 17;
    case Illustration::Shotgun:
        return 18;
    case Illustration::Crossbow:
        return 19;
    default:
        return 21;
    }
}
