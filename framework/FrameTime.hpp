#pragma once

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

namespace yiv
{

// The frame clock: how long the last frame took, in microseconds and seconds.
// Only the application writes it.
struct FrameTime
{
    sf::Clock clock;
    sf::Time elapsed;
    float deltaTime = 0.f;

    // Restarts the clock and stores the time since the last restart.
    void restart();
};

} // namespace yiv
