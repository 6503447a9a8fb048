/*
 * Measures each frame's duration, kept both as sf::Time and as float seconds.
 */
#include "framework/FrameTime.hpp"

namespace yiv
{

void FrameTime::restart()
{
    elapsed = clock.restart();
    deltaTime = static_cast<float>(static_cast<float>(elapsed.asMicroseconds()) / 1000000.0);
}

} // namespace yiv
