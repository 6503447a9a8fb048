#pragma once

// The synthesised music: menu and game tracks that loop without a seam, and
// the order in which the playlist names them.

#include "tools/assetgen/Synth.hpp"

#include <functional>
#include <string>
#include <vector>

namespace assetgen
{

struct Track
{
    Samples left;
    Samples right;
};

struct TrackRecipe
{
    std::string fileName;
    bool menu = false;
    std::function<Track()> render;
};

// In playlist order.
std::vector<TrackRecipe> trackRecipes();

} // namespace assetgen
