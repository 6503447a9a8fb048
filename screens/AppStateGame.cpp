/*
 * Runs one scenario. On each frame, input may push one overlay screen and mouse events go to the
 * touch controls as touches. The logic step updates the engine and the view, then dispatches the
 * queued game events. When the board reports that the game has ended, the game-over or victory
 * screen is pushed. Only a survived run changes the settings: its scenario is marked as cleared
 * and the settings are saved before the victory screen appears.
 */
#include "screens/AppStateGame.hpp"

#include "framework/Application.hpp"
#include "screens/AppStateEndGameScreen.hpp"
#include "screens/AppStateGallery.hpp"
#include "screens/AppStateGameOverScreen.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStatePause.hpp"
#include "screens/AppStateTutorial.hpp"
#include "services/DependencyContainer.hpp"
#include "services/MenuInput.hpp"
#include "services/SettingsFile.hpp"

#include <SFML/Window/Mouse.hpp>

namespace
{

const sf::Color playClearColour{17, 29, 53};

} // namespace

AppStateGame::AppStateGame(yiv::Application& app, DependencyContainer& container, AppSettings& settings,
                           Scenario scenario)
    : AppState(app, playClearColour), container(container), settings(settings), board(scenario),
      scenario(scenario),
      engine(events, container.sound, board, container.inputController, settings.video.resolution),
      view(app.window, container.resourceManager, board, settings, container.touchControls)
{
    // Every run opens with the fade-in.
    board.animation = FadeInAnimation{};
    container.musicPlayer.switchPlaylist(PlaylistKind::Game);
}

void AppStateGame::handleInput()
{
    InputController& input = container.inputController;
    // At most one screen a frame; the rest of the step runs all the same.
    if (input.isBackPressed())
        app.pushState<AppStatePause>(container, settings);
    else if (input.isTutorialButtonPressed())
        app.pushState<AppStateTutorial>(container);
    else if (input.isGalleryButtonPressed())
        app.pushState<AppStateGallery>(container);

    container.cursor.update(app.time, settings.input.cursorSpeed);

    sf::Event event;
    // All pending window events are drained on every frame.
    while (app.window.renderWindow.pollEvent(event))
        handleWindowEvent(event);
}

void AppStateGame::handleWindowEvent(const sf::Event& event)
{
    // An event not handled as a window-state event reaches the touch controls as a touch, together
    // with the left button's current state.
    if (!handleWindowStateEvent(app, container, event))
        container.touchControls.handleEvent(
            mouseEventAsTouch(event, sf::Mouse::isButtonPressed(sf::Mouse::Left)));
}

void AppStateGame::updateLogic()
{
    engine.update(app.time);
    view.update(app.time);
    // Dispatched after both updates, so handlers see this frame's engine and view state.
    dispatchGameEvents(events, engine);
    if (board.gameEnded)
        handleGameEnd();
}

void AppStateGame::render()
{
    view.render();
    container.cursor.draw();
}

void AppStateGame::onUncovered(const std::string& message)
{
    // When the uncovered screen leaves a message this state recognises, the game pops as well and
    // passes the same message down.
    if (parseAppStateMessage(message))
        app.requestPop(message);
    // The touch controls are reset on every uncover, whether or not the game pops.
    container.touchControls.reset();
}

void AppStateGame::handleGameEnd()
{
    const GameOutcome outcome = engine.getOutcome();
    // Every outcome other than Survived shows the game-over screen and leaves the settings
    // unchanged.
    if (outcome != GameOutcome::Survived)
    {
        app.pushState<AppStateGameOverScreen>(container, outcome);
        return;
    }
    // The cleared scenario is recorded before the save, so the saved file includes it.
    settings.clearedScenarioNames.insert(clearedScenarioKey(scenario));
    // A save that fails is reported on the error stream and leaves the old
    // file whole; the player sees the victory screen all the same.
    saveSettings(settings);
    app.pushState<AppStateEndGameScreen>(container, board.statistics);
}
