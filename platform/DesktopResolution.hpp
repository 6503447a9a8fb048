#pragma once

#include <SFML/System/Vector2.hpp>

namespace platform
{

// The size of the desktop in pixels, the default window size. The display is asked
// once per run: every connection to it is a chance for SFML to abort the process
// when the server is busy. Without a display to ask it is 1280 by 720.
sf::Vector2u desktopResolution();

} // namespace platform
