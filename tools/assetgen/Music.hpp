#pragma once

// The synthesised music: menu and game tracks that loop without a seam, and
// the order in which the playlist names them.

#include "tools/assetgen/Synth.hpp"

#include <string>
#include <vector>

namespace assetgen
{

struct Track
{
    std::string fileName;
    bool menu = false;
    Samples left;
    Samples right;
};

std::vector<Track> makeTracks();

} // namespace assetgen
