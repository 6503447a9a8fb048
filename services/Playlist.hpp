#pragma once

#include <string>
#include <vector>

// The two track lists of a playlist file: ids of music assets (file names with
// extension) for the menus and for a scenario, each in playing order.
struct Playlist
{
    std::vector<std::string> menu;
    std::vector<std::string> game;
};
