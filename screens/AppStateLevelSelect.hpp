#pragma once

#include "framework/AppState.hpp"
#include "game/Scenario.hpp"
#include "screens/ScreenLayout.hpp"
#include "services/StringId.hpp"

#include <array>
#include <string>

class DependencyContainer;
struct AppSettings;

// A scenario the selection offers, and its button's text.
struct OfferedScenario
{
    Scenario scenario;
    StringId text;
};

// The scenarios offered, top to bottom; the tutorial's recipe is not among them.
inline constexpr std::array<OfferedScenario, 5> offeredScenarios{{
    {Scenario::Easy, StringId::EasyScenario},
    {Scenario::Normal, StringId::NormalScenario},
    {Scenario::Hard, StringId::HardScenario},
    {Scenario::Nightmare, StringId::NightmareScenario},
    {Scenario::OneRoom, StringId::OneRoomScenario},
}};

// The list of scenarios to start, a check mark on each one won before. It
// stays below the game while a run is played, and the end screens' way back
// to the scenarios ends here, with the marks brought up to date.
class AppStateLevelSelect : public yiv::AppState
{
public:
    AppStateLevelSelect(yiv::Application& app, DependencyContainer& container, AppSettings& settings);

    void handleInput() override;
    void render() override;
    // Passes the ways back to the main menu and to a new run on; rebuilds for
    // any other message, its own way back above all.
    void onUncovered(const std::string& message) override;

private:
    void buildLayout();

    DependencyContainer& container;
    AppSettings* settings;
    ScreenLayout guiLayout;
};
