#pragma once

#include "framework/AppState.hpp"
#include "game/Scenario.hpp"

#include <string>

class DependencyContainer;
struct AppSettings;

// An invisible screen below the play screen for as long as the player keeps to
// one scenario: whenever it is on top at the input step it starts a fresh run
// of its scenario, which is how the first run and every retry begin.
class AppStatePreGame : public yiv::AppState
{
public:
    AppStatePreGame(yiv::Application& app, DependencyContainer& container, AppSettings& settings,
                    Scenario scenario);

    void handleInput() override;
    // Passes the ways back to the menus on; stays for a retry.
    void onUncovered(const std::string& message) override;

private:
    DependencyContainer& container;
    AppSettings& settings;
    Scenario scenario;
};
