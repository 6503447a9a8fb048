#pragma once

#include "framework/ResourceManager.hpp"
#include "services/AppSettings.hpp"
#include "services/Gui.hpp"
#include "services/InputController.hpp"
#include "services/MusicPlayer.hpp"
#include "services/Sizer.hpp"
#include "services/SoftwareCursor.hpp"
#include "services/SoundPlayer.hpp"
#include "services/TouchControls.hpp"
#include "services/TranslationTable.hpp"

#include <filesystem>

namespace yiv
{
class Window;
}

struct AppSettings_StorageModel;

// Every service the screens share, built once from the window, the asset root
// and the stored settings, and reached through its public members. It is also
// the one place that sets the GUI's font, default theme and texture smoothing
// for the whole program. Members are built in the order declared (later ones
// point at earlier ones) and the container neither copies nor moves, so those
// pointers hold for its whole life. It does not own the window.
class DependencyContainer
{
public:
    // Loads the whole asset tree. Throws std::runtime_error for an asset that
    // fails to load and yiv::Exception when "cursor.png",
    // "pico-8-fixed-line-spacing.ttf" or "Pico8.txt" is missing; whatever was
    // built by then is destroyed again.
    DependencyContainer(yiv::Window& window, const std::filesystem::path& assetRoot,
                        const AppSettings_StorageModel& storage);

    DependencyContainer(const DependencyContainer&) = delete;
    DependencyContainer& operator=(const DependencyContainer&) = delete;

    Gui gui;
    yiv::ResourceManager resourceManager;
    TranslationTable strings;
    MusicPlayer musicPlayer;
    SoundPlayer sound;
    // Its two volume callbacks reach the players above from the start.
    AppSettings settings;
    TouchControls touchControls;
    InputController inputController;
    SoftwareCursor cursor;
    Sizer sizer;
};
