// The built program started with a window size in its settings file that no
// window can show, as a player who edited the file by hand would start it.

#include "Player.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

const sf::Vector2u screen{640, 480};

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
        : size(std::to_string(size.x) + "x" + std::to_string(size.y)), player(e2e::onScreen(screen))
    {
        stored.video.resolution = size;
        stored.video.fullscreen = fullscreen;
        stored.audio.soundVolume = 20.f;
        stored.audio.language = Language::Czech;
        stored.save.clearedScenarioNames = {"\"Easy\""};
        e2e::storeSettings(player.session, stored);
        player.session.start();
    }

    // Waits for the window and its main menu, closes the window and waits for
    // the end. The window must have taken the whole screen and the settings
    // must follow it: the board is laid out for the settings' size, and with
    // the stored one it would be drawn for a window that is not there. False
    // when no window came.
    bool closesAtTheMainMenuOnTheWholeScreen()
    {
        if (!player.attach())
        {
            ADD_FAILURE() << "no window; the program " << (player.session.isRunning() ? "runs on" : "ended");
            return false;
        }
        EXPECT_EQ(player.window->bypassesWindowManager(), stored.video.fullscreen);
        EXPECT_TRUE(player.waitForMenu(5).has_value()) << "no main menu";
        EXPECT_EQ(player.window->size(), screen);
        player.window->requestClose();
        EXPECT_EQ(player.session.waitForExit(), 0);
        AppSettings_StorageModel followed = stored;
        followed.video.resolution = screen;
        EXPECT_EQ(player.savedSettings(), followed);
        return true;
    }

    std::string size;
    AppSettings_StorageModel stored;
    e2e::Player player;
};

// All at once, each on its own display.
std::vector<std::unique_ptr<StartedProgram>> startEach(std::initializer_list<sf::Vector2u> sizes,
                                                       bool fullscreen)
{
    std::vector<std::unique_ptr<StartedProgram>> runs;
    for (const sf::Vector2u size : sizes)
        runs.push_back(std::make_unique<StartedProgram>(size, fullscreen));
    return runs;
}

TEST(StoredWindowSize, AWindowedSizeNoWindowCanShowStartsAtTheDesktopSizeAndSaysSo)
{
    // Without the replacement these end in an X error, a crash of the software
    // renderer and a hang in opening the window.
    for (const auto& run : startEach({{0, 0}, {800, 0}, {32767, 32767}, {100000, 100000}}, false))
    {
        SCOPED_TRACE(run->size);
        if (!run->closesAtTheMainMenuOnTheWholeScreen())
            continue;
        const std::string errors = run->player.session.processErrors();
        EXPECT_EQ(occurrences(errors, run->size), 1u) << errors;
        EXPECT_EQ(occurrences(errors, "settings.json"), 1u) << errors;
    }
}

TEST(StoredWindowSize, AFullscreenSizeTheScreenHasNoModeForOpensAtOneItHasWhichTheSettingsFollow)
{
    for (const auto& run : startEach({{0, 0}, {100000, 100000}}, true))
    {
        SCOPED_TRACE(run->size);
        run->closesAtTheMainMenuOnTheWholeScreen();
    }
}

} // namespace
