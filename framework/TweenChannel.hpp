#pragma once

#include "framework/FrameTime.hpp"

#include <SFML/System/Time.hpp>

#include <algorithm>
#include <functional>

namespace yiv
{

// Maps the progress t of a tween, from 0 to 1, to the factor applied to its
// change.
using Easing = std::function<float(float)>;

// No fade in or out: the full change from the first frame on.
inline const Easing constantEasing = [](float)
{
    return 1.f;
};

inline const Easing linearEasing = [](float t)
{
    return t;
};

// One animated quantity: from `from`, by up to `delta`, over `duration`
// seconds. It runs while its duration exceeds the time elapsed.
template <typename T> struct TweenChannel
{
    float elapsed = 0.f;
    float duration = 0.f;
    Easing easing;
    T from{};
    T delta{};

    void start(const T& newFrom, const T& newDelta, sf::Time newDuration, Easing newEasing)
    {
        elapsed = 0.f;
        duration = static_cast<float>(newDuration.asMicroseconds()) / 1000000.f;
        easing = std::move(newEasing);
        from = newFrom;
        delta = newDelta;
    }

    bool isRunning() const { return duration > elapsed; }

    // Advances by the frame and returns the eased factor; an empty easing
    // throws std::bad_function_call.
    float advance(const FrameTime& time)
    {
        elapsed += time.deltaTime;
        return easing(std::clamp(elapsed / duration, 0.f, 1.f));
    }
};

} // namespace yiv
