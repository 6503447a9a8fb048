#pragma once

#include "framework/AppState.hpp"
#include "screens/ScreenLayout.hpp"

#include <string>

class DependencyContainer;
struct AppSettings;

// The first screen and the bottom of the stack for the whole run: the logo
// over the menu background and the buttons to play, to change the options, to
// read how to play, to browse the cards and to leave. It starts the menu music
// and seeds the random generator once. The Back action does nothing here.
class AppStateMainMenu : public yiv::AppState
{
public:
    AppStateMainMenu(yiv::Application& app, DependencyContainer& container, AppSettings& settings);

    void handleInput() override;
    void render() override;
    // Whatever came back, the GUI is rebuilt (the language may have changed)
    // and the menu music asked for (a run played the game music).
    void onUncovered(const std::string& message) override;

private:
    void buildLayout();

    DependencyContainer& container;
    AppSettings* settings;
    ScreenLayout guiLayout;
};
