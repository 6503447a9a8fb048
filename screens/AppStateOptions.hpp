#pragma once

#include "framework/AppState.hpp"
#include "screens/ScreenLayout.hpp"

#include <SFML/System/Vector2.hpp>

class DependencyContainer;
struct AppSettings;

// The options screen: music and sound volume, window resolution, fullscreen
// and menu language, each applied to the live settings the moment it changes.
// The on-screen back button saves the settings file and leaves; the Back
// action leaves without saving (the changes stay live). Opened from a running
// game, the resolution row is dimmed and takes no input.
class AppStateOptions : public yiv::AppState
{
public:
    AppStateOptions(yiv::Application& app, DependencyContainer& container, AppSettings& settings,
                    bool disableResolution);

    void handleInput() override;
    void render() override;

private:
    // Replaces everything in the GUI with this screen, built from the live
    // settings and in the current language.
    void buildLayout();

    void setMusicVolume(float volume);
    void setSoundVolume(float volume);
    void setResolution(sf::Vector2u resolution);
    void setFullscreen(bool fullscreen);
    void setLanguage(std::size_t index);
    void saveAndLeave();

    // After the window was opened again: the live resolution becomes the
    // window's real size (the system may have chosen another than the one
    // asked for), and the GUI, the touch controls, the cursor and this
    // layout follow it.
    void followReopenedWindow();

    // The menu cycle actions step through a tab strip named "Options_Tabs",
    // when the layout has one.
    void cycleTabs();

    DependencyContainer& container;
    AppSettings* settings;
    bool disableResolution;
    ScreenLayout guiLayout;
};
