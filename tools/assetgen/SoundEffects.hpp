#pragma once

// Every sound effect the cards and the rules play, by file name.

#include "tools/assetgen/Synth.hpp"

#include <string>
#include <utility>
#include <vector>

namespace assetgen
{

std::vector<std::pair<std::string, Samples>> makeSoundEffects();

} // namespace assetgen
