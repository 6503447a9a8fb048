// The pause menu's and the end screens' messages falling through a stack of
// stand-ins for the main menu, the scenario selection, the pre-game screen
// and the play screen, each passing on the messages its screen passes on.

#include "StandInScreen.hpp"
#include "screens/AppStateEndGameScreen.hpp"
#include "screens/AppStateGameOverScreen.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStatePause.hpp"
#include "support/ScreenTestFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr std::size_t popIfNotMenu = 0;
constexpr std::size_t restartGame = 1;
constexpr std::size_t popIfNotLevelSelect = 2;

using hedtest::StandInScreen;

class MessageTravelTest : public hedtest::ScreenTestFixture
{
protected:
    // The main menu stays whatever the message; the scenario selection stays
    // for its own message; the pre-game screen stays for a restart; the play
    // screen leaves for any of the three.
    void buildGameStack()
    {
        app->pushState<StandInScreen>(log, "menu");
        app->pushState<StandInScreen>(log, "select", std::set{popIfNotMenu, restartGame});
        app->pushState<StandInScreen>(log, "pregame", std::set{popIfNotMenu, popIfNotLevelSelect});
        app->pushState<StandInScreen>(log, "game", std::set{popIfNotMenu, restartGame, popIfNotLevelSelect});
    }

    std::vector<std::string> log;
};

TEST_F(MessageTravelTest, EachButtonLeavesDownToItsScreenInOneFrame)
{
    using Push = std::function<void(yiv::Application&, DependencyContainer&)>;
    const Push pause = [](yiv::Application& a, DependencyContainer& c)
    {
        a.pushState<AppStatePause>(c, c.settings);
    };
    const Push victory = [](yiv::Application& a, DependencyContainer& c)
    {
        a.pushState<AppStateEndGameScreen>(c, GameStatistics{});
    };
    const Push gameOver = [](yiv::Application& a, DependencyContainer& c)
    {
        a.pushState<AppStateGameOverScreen>(c, GameOutcome::Infected);
    };

    const std::string toMenu = appStateMessageText<PopIfNotMenu>();
    const std::string restart = appStateMessageText<RestartGame>();
    const std::string toSelection = appStateMessageText<PopIfNotLevelSelect>();
    const struct
    {
        const char* screen;
        Push push;
        StringId button;
        std::string message;
        // Uncovered with the message in this order, all in the button's frame.
        std::vector<std::string> reached;
        std::size_t screensLeft;
    } cases[] = {
        {"pause", pause, StringId::ResumeGame, "", {"game"}, 4},
        {"pause", pause, StringId::BackToMainMenu, toMenu, {"game", "pregame", "select", "menu"}, 1},
        {"victory", victory, StringId::Retry, restart, {"game", "pregame"}, 3},
        {"victory", victory, StringId::BackToScenarios, toSelection, {"game", "pregame", "select"}, 2},
        {"game over", gameOver, StringId::Retry, restart, {"game", "pregame"}, 3},
        {"game over", gameOver, StringId::BackToScenarios, toSelection, {"game", "pregame", "select"}, 2},
    };
    open({360, 640});
    for (const auto& c : cases)
    {
        const std::string caption = container().strings.get(c.button);
        SCOPED_TRACE(std::string(c.screen) + ": " + caption);
        log.clear();
        buildGameStack();
        c.push(*app, container());
        runFrames(1);

        click(*findButton(caption));
        runFrames(1);
        std::vector<std::string> expected;
        for (const std::string& name : c.reached)
            expected.push_back(StandInScreen::entry(name, c.message));
        EXPECT_EQ(log, expected);
        EXPECT_EQ(app->stateCount(), c.screensLeft);

        app->requestExit();
        runFrames(1);
    }
}

} // namespace
