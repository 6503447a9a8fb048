// The entry function: builds the whole program in a fixed order, runs the
// frame loop, saves the settings and tears everything down in the reverse
// order. It is the one place that catches exceptions for the program as a
// whole; their report goes to the process's own error stream once the
// application has given the streams back, so it never lands in "stderr.txt".

#include "framework/Application.hpp"
#include "framework/Window.hpp"
#include "framework/WindowConfig.hpp"
#include "screens/AppStateMainMenu.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/DependencyContainer.hpp"
#include "services/SettingsFile.hpp"
#include "services/ShowableWindowSize.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/Window/Context.hpp>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace
{

// One run of the program. A failed save at the end is returned, not thrown,
// so that the program is taken down in order before it is reported.
std::optional<std::string> runProgram()
{
    AppSettings_StorageModel storage = loadSettings(settingsFileName);
    // Before the window opens: a size it cannot be shown at ends the program
    // in the window system or crashes the renderer, with nothing said. The
    // limit is asked of a context kept until the window has its own, so that
    // the graphics system is set up once rather than twice.
    auto limitContext = std::make_unique<sf::Context>();
    if (const auto replaced = replaceUnshowableWindowSize(storage.video, sf::Texture::getMaximumSize()))
        sf::err() << *replaced << std::endl;
    yiv::Window window(
        yiv::WindowConfig{storage.video.resolution, "HollowEstateDreads", storage.video.fullscreen});
    limitContext.reset();
    // The window need not have the size asked for (a fullscreen size that the
    // screen has no mode for is swapped for one it has): what is sized from the
    // settings, the board above all, must see the size it has.
    storage.video.resolution = window.renderWindow.getSize();
    yiv::Application app(window);
    DependencyContainer container(window, std::filesystem::path("../assets"), storage);
    window.renderWindow.setMouseCursorVisible(false);
    app.pushState<AppStateMainMenu>(container, container.settings);
    app.run();

    if (const auto saved = saveSettings(container.settings); !saved)
        return saved.error();
    return std::nullopt;
}

} // namespace

int main(int, char**)
{
    try
    {
        // Reported like any failure that ends the program: the player must
        // know that what changed during the run (the cleared scenarios above
        // all) was not kept.
        if (const std::optional<std::string> failedSave = runProgram())
            throw std::runtime_error(*failedSave);
        return 0;
    }
    catch (const std::exception& exception)
    {
        sf::err() << exception.what() << std::endl;
        return 1;
    }
}
