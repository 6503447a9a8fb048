#pragma once

#include <filesystem>

namespace platform
{

// The current user's folder for application settings: $XDG_CONFIG_HOME, else
// $HOME/.config, else the home folder of the user's account entry plus "/.config".
// Empty or relative variables are skipped. An empty path when none of them is known.
std::filesystem::path userConfigFolder();

} // namespace platform
