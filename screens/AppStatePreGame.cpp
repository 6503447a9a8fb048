/*
 * Starts runs of one scenario. Whenever this screen is on top at the input step, it pushes a new
 * play screen. Messages coming back up from above decide whether it leaves as well or stays to
 * start the next run.
 */
#include "screens/AppStatePreGame.hpp"

#include "framework/Application.hpp"
#include "screens/AppStateGame.hpp"
#include "screens/AppStateMessage.hpp"

#include <variant>

AppStatePreGame::AppStatePreGame(yiv::Application& app, DependencyContainer& container, AppSettings& settings,
                                 Scenario scenario)
    : AppState(app, sf::Color::Black), container(container), settings(settings), scenario(scenario)
{
}

void AppStatePreGame::handleInput()
{
    // After a retry pops the play screen, this screen is on top again, so the next input step
    // pushes a fresh game.
    app.pushState<AppStateGame>(container, settings, scenario);
}

void AppStatePreGame::onUncovered(const std::string& message)
{
    const auto decoded = parseAppStateMessage(message);
    // RestartGame, the empty string and unknown texts all keep this screen, so each of them leads
    // to another run; every other message is passed further down.
    if (decoded && !std::holds_alternative<RestartGame>(*decoded))
        app.requestPop(message);
}
