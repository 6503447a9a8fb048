// The built program started with a window size in its settings file that no
// window can show, as a player who edited the file by hand would start it.

#include "MenuButtons.hpp"
#include "e2e/harness/ProgramSession.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/SettingsFile.hpp"
#include "support/FileContents.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const sf::Vector2u screen{640, 480};

// The test build's program, or another build's named by HED_E2E_PROGRAM.
fs::path program()
{
    const char* other = std::getenv("HED_E2E_PROGRAM");
    return other != nullptr && *other != '\0' ? fs::path(other) : fs::path(HED_PROGRAM);
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The program started on a screen of its own with settings that differ from
// the defaults in more than the window size.
struct StartedProgram
{
    StartedProgram(sf::Vector2u size, bool fullscreen)
        : size(std::to_string(size.x) + "x" + std::to_string(size.y))
    {
        e2e::SessionOptions options;
        options.screenSize = screen;
        options.assetFolder = HED_ASSET_DIR;
        session = std::make_unique<e2e::ProgramSession>(program(), options);
        stored.video.resolution = size;
        stored.video.fullscreen = fullscreen;
        stored.audio.soundVolume = 20.f;
        stored.audio.language = Language::Czech;
        stored.save.clearedScenarioNames = {"\"Easy\""};
        fs::create_directories(session->settingsFolder());
        std::ofstream(session->settingsFolder() / "settings.json") << settingsToText(stored);
        session->start();
    }

    // Waits for the window and its main menu, closes the window and waits for
    // the end; the window's size, or nothing when no window came.
    std::optional<sf::Vector2u> closeAtTheMainMenu()
    {
        auto window = session->waitForWindow();
        if (!window)
        {
            ADD_FAILURE() << "no window; the program " << (session->isRunning() ? "runs on" : "ended");
            return std::nullopt;
        }
        EXPECT_EQ(window->bypassesWindowManager(), stored.video.fullscreen);
        // The pointer out of the menu's way.
        window->moveMouse({static_cast<int>(screen.x) - 2, 2});
        EXPECT_TRUE(window
                        ->waitForPicture([](const sf::Image& picture)
                                         { return e2e::findMenuButtons(picture).size() == 5; },
                                         30s, [&] { return session->isRunning(); })
                        .has_value())
            << "no main menu";
        const sf::Vector2u windowSize = window->size();
        window->requestClose();
        EXPECT_EQ(session->waitForExit(), 0);
        return windowSize;
    }

    // What was stored, at another window size.
    AppSettings_StorageModel storedAt(sf::Vector2u resolution) const
    {
        AppSettings_StorageModel settings = stored;
        settings.video.resolution = resolution;
        return settings;
    }

    AppSettings_StorageModel saved() const
    {
        return parseSettings(hedtest::readFile(session->settingsFolder() / "settings.json"));
    }

    std::string size;
    AppSettings_StorageModel stored;
    std::unique_ptr<e2e::ProgramSession> session;
};

TEST(StoredWindowSize, AWindowedSizeNoWindowCanShowStartsAtTheDesktopSizeAndSaysSo)
{
    // Without the replacement these end in an X error, a crash of the software
    // renderer and a hang in opening the window. All at once, each on its own
    // display.
    std::vector<std::unique_ptr<StartedProgram>> runs;
    for (const sf::Vector2u size :
         {sf::Vector2u(0, 0), sf::Vector2u(800, 0), sf::Vector2u(32767, 32767), sf::Vector2u(100000, 100000)})
        runs.push_back(std::make_unique<StartedProgram>(size, false));

    for (const auto& run : runs)
    {
        SCOPED_TRACE(run->size);
        const auto windowSize = run->closeAtTheMainMenu();
        if (!windowSize)
            continue;
        EXPECT_EQ(*windowSize, screen);
        const std::string errors = run->session->processErrors();
        EXPECT_EQ(occurrences(errors, run->size), 1u) << errors;
        EXPECT_EQ(occurrences(errors, "settings.json"), 1u) << errors;
        EXPECT_EQ(run->saved(), run->storedAt(screen));
    }
}

TEST(StoredWindowSize, AFullscreenSizeTheScreenHasNoModeForOpensAtOneItHasWhichTheSettingsFollow)
{
    std::vector<std::unique_ptr<StartedProgram>> runs;
    for (const sf::Vector2u size : {sf::Vector2u(0, 0), sf::Vector2u(100000, 100000)})
        runs.push_back(std::make_unique<StartedProgram>(size, true));

    for (const auto& run : runs)
    {
        SCOPED_TRACE(run->size);
        const auto windowSize = run->closeAtTheMainMenu();
        if (!windowSize)
            continue;
        EXPECT_EQ(*windowSize, screen);
        // The board is laid out for the settings' size: with the stored one it
        // would be drawn for a window that is not there.
        EXPECT_EQ(run->saved(), run->storedAt(screen));
    }
}

} // namespace
