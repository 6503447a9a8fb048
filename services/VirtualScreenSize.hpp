#pragma once

#include <SFML/System/Vector2.hpp>

// The logical screen of the board, in board units; it is letterboxed into the window.
inline const sf::Vector2u VIRTUAL_SCREEN_SIZE{128, 228};
