#pragma once

#include "services/AppSettings_StorageModel.hpp"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <string>

// Keeps a window size from the settings file that no window can show (a side of
// 0, or one longer than the graphics system draws) from stopping the program:
// it is replaced by the default size before the window opens.

// Whether a window of `size` can be opened and drawn into where no render
// target may have a side longer than `maximumSide` pixels; 0 for a system that
// did not tell its limit, where only a side of 0 rules a size out.
bool isShowableWindowSize(sf::Vector2u size, unsigned maximumSide);

// Puts the default size in place of a windowed size that cannot be shown and
// returns the message that says so, naming the settings file and the size;
// nothing when the size is kept. A fullscreen size is left as it is: the window
// falls back to a mode the screen has by itself.
std::optional<std::string> replaceUnshowableWindowSize(VideoSettings& video, unsigned maximumSide);
