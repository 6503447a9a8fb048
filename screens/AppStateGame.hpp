#pragma once

#include "framework/AppState.hpp"
#include "game/Board.hpp"
#include "game/GameEvent.hpp"
#include "game/GameRulesEngine.hpp"
#include "game/GameView.hpp"
#include "game/Scenario.hpp"

#include <SFML/Window/Event.hpp>

#include <string>
#include <vector>

class DependencyContainer;
struct AppSettings;

// The play screen: one run of a scenario, from its fade-in to the victory or
// game-over screen. It turns the mouse into touches for the rules, steps the
// rules once a frame and draws the board; the pause menu, the how-to-play
// pages and the gallery open above it on request. The engine and the view keep
// references into the screen, which therefore stays where it was built.
class AppStateGame : public yiv::AppState
{
public:
    // A fresh run: a newly shuffled board opening with its fade-in, and the
    // game music.
    AppStateGame(yiv::Application& app, DependencyContainer& container, AppSettings& settings,
                 Scenario scenario);

    void handleInput() override;
    void updateLogic() override;
    void render() override;
    // Leaves with any of the screen messages; in every case the touch that
    // opened the screen above is forgotten.
    void onUncovered(const std::string& message) override;

    // One window event as the input step handles it: the mouse becomes finger 0
    // of the touch controls.
    void handleWindowEvent(const sf::Event& event);

    // The run being played.
    Board& getBoard() { return board; }

private:
    // Records a win, then shows the victory or the game-over screen.
    void handleGameEnd();

    DependencyContainer& container;
    AppSettings& settings;
    Board board;
    Scenario scenario;
    std::vector<GameEvent> events;
    GameRulesEngine engine;
    GameView view;
};
