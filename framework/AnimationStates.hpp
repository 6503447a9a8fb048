#pragma once

#include "framework/Clip.hpp"

#include <map>
#include <string>

namespace yiv
{

// The named frame grids of one sprite sheet, ordered by name.
using AnimationStates = std::map<std::string, Clip>;

} // namespace yiv
