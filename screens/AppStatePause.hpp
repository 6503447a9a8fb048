#pragma once

#include "framework/AppState.hpp"
#include "screens/ScreenLayout.hpp"

#include <string>

class DependencyContainer;
struct AppSettings;

// The pause menu of a running game, alone on the window: resume, the options
// (without the resolution, which cannot change mid-run), back to the main
// menu, or exit. The Back action resumes.
class AppStatePause : public yiv::AppState
{
public:
    // Throws yiv::Exception when the menu background is not loaded.
    AppStatePause(yiv::Application& app, DependencyContainer& container, AppSettings& settings);

    void handleInput() override;
    void render() override;
    // Only the options screen opens above this one, and the language may
    // have changed there: the menu is built anew whatever the message.
    void onUncovered(const std::string& message) override;

private:
    void buildLayout();

    DependencyContainer& container;
    AppSettings* settings;
    ScreenLayout guiLayout;
};
