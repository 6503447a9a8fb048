#pragma once

#include <chrono>
#include <thread>

namespace hedtest
{

// Polls `condition` until it holds or `timeout` has passed, and says whether it
// held. For what another thread or process brings about in its own time (audio
// streaming, the X server): a loaded machine only makes the wait longer, where a
// fixed sleep would make the test fail.
template <class Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace hedtest
