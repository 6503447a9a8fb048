#pragma once

// What the options screen shows as text and offers to choose, as plain
// computations.

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <cstddef>
#include <string>
#include <vector>

// A volume's readout: the value truncated toward zero to a whole number
// (49.9 reads "49", 0.4 reads "0").
std::string formatSliderValue(float value);

// "1366x768" for a width of 1366 and a height of 768.
std::string formatResolution(sf::Vector2u size);

// The window sizes to offer: the size of every mode once, in the order given.
// The system lists each size once per colour depth, and the window only
// cares about the size.
std::vector<sf::Vector2u> listResolutions(const std::vector<sf::VideoMode>& modes);

// The tab a menu cycle action selects in a strip of `tabCount` tabs (at least
// one): `step` is -1 for left and +1 for right, `selected` is -1 when no tab
// is selected. The sum tabCount + selected + step wraps around modulo
// tabCount, so from tab 0 of four left gives 3, and with none selected right
// gives 0 and left gives 2.
std::size_t cycledTabIndex(std::size_t tabCount, int selected, int step);
