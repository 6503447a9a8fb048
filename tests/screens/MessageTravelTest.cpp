// The pause menu's and the end screens' messages falling through a stack of
// stand-ins for the main menu, the scenario selection, the pre-game screen
// and the play screen, each passing on the messages its screen passes on.

#include "ScreenFixture.hpp"
#include "screens/AppStateEndGameScreen.hpp"
#include "screens/AppStateGameOverScreen.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStatePause.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

// A screen below the menus: logs "name(message)" when it is uncovered and pops
// with the same message when it is one it passes on.
class StandIn : public yiv::AppState
{
public:
    StandIn(yiv::Application& app, std::string name, std::set<std::size_t> passesOn,
            std::vector<std::string>& log)
        : AppState(app, sf::Color::Black), name(std::move(name)), passesOn(std::move(passesOn)), log(log)
    {
    }
    void handleInput() override {}
    void onUncovered(const std::string& message) override
    {
        const auto decoded = parseAppStateMessage(message);
        log.push_back(name + "(" + (decoded ? std::to_string(decoded->index()) : "") + ")");
        if (decoded && passesOn.contains(decoded->index()))
            app.requestPop(message);
    }

    std::string name;
    std::set<std::size_t> passesOn;
    std::vector<std::string>& log;
};

constexpr std::size_t popIfNotMenu = 0;
constexpr std::size_t restartGame = 1;
constexpr std::size_t popIfNotLevelSelect = 2;

class MessageTravelTest : public hedtest::ScreenFixture
{
protected:
    void buildGameStack()
    {
        app->pushState<StandIn>("menu", std::set<std::size_t>{}, log);
        app->pushState<StandIn>("select", std::set{popIfNotMenu, restartGame}, log);
        app->pushState<StandIn>("pregame", std::set{popIfNotMenu, popIfNotLevelSelect}, log);
        app->pushState<StandIn>("game", std::set{popIfNotMenu, restartGame, popIfNotLevelSelect}, log);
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

    const struct
    {
        const char* screen;
        Push push;
        StringId button;
        std::vector<std::string> log;
        std::size_t screensLeft;
    } cases[] = {
        {"pause", pause, StringId::ResumeGame, {"game()"}, 4},
        {"pause", pause, StringId::BackToMainMenu, {"game(0)", "pregame(0)", "select(0)", "menu(0)"}, 1},
        {"victory", victory, StringId::Retry, {"game(1)", "pregame(1)"}, 3},
        {"victory", victory, StringId::BackToScenarios, {"game(2)", "pregame(2)", "select(2)"}, 2},
        {"game over", gameOver, StringId::Retry, {"game(1)", "pregame(1)"}, 3},
        {"game over", gameOver, StringId::BackToScenarios, {"game(2)", "pregame(2)", "select(2)"}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.screen) + ": " + container->strings.get(c.button));
        log.clear();
        buildGameStack();
        c.push(*app, *container);
        runFrames(1);

        clickButton(container->strings.get(c.button));
        runFrames(1);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(app->stateCount(), c.screensLeft);

        app->requestExit();
        runFrames(1);
    }
}

} // namespace
