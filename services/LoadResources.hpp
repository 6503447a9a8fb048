#pragma once

#include "framework/ResourceManager.hpp"

#include <filesystem>

// Loads the whole asset tree under `assetRoot` into a new store, folder by
// folder in a fixed order: "fonts", "ui-themes", "graphics", "graphics-tgui",
// "sounds" and "music", each of which must exist. Only the top level of a
// folder is read, and a file is taken when its extension matches its step's
// exactly, case included. The first file that fails throws std::runtime_error
// naming the kind of asset and the reason ("Could not load texture: ...");
// file-system errors other than a missing folder pass through unchanged.
// Without an audio device the sounds and tracks are stored only as their
// lengths (SoundLength), since no audio object could play them.
yiv::ResourceManager loadResources(const std::filesystem::path& assetRoot);
