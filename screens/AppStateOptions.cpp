/*
 * Builds the options screen and applies each change straight to the shared settings. Volume
 * changes also trigger the setting's change callback. A resolution or fullscreen change reopens
 * the window, then re-syncs the GUI, the touch controls, the cursor and this layout to the
 * window's actual size. A language change rebuilds the layout in the new language. The on-screen
 * Back button writes the settings file before popping. During input handling, the menu cycle
 * actions switch tabs when a tab strip is present.
 */
#include "screens/AppStateOptions.hpp"

#include "framework/Application.hpp"
#include "gui/Tabs.hpp"
#include "screens/OptionRowsBuilder.hpp"
#include "screens/OptionValues.hpp"
#include "services/DependencyContainer.hpp"
#include "services/LayoutBuilder.hpp"
#include "services/MenuInput.hpp"
#include "services/SettingsFile.hpp"
#include "services/WidgetBuilder.hpp"

#include <SFML/Window/VideoMode.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// In the order of Language: an entry's index is the language's value.
const std::vector<std::string> languageNames = {"english", "cesky", "polski"};

// Both volume sliders share this range, 0 to 100 in whole steps.
const SliderProperties volumeSlider{
    .formatValue = formatSliderValue, .minimum = 0, .maximum = 100, .step = 1};

} // namespace

AppStateOptions::AppStateOptions(yiv::Application& app, DependencyContainer& container, AppSettings& settings,
                                 bool disableResolution)
    : AppState(app, sf::Color::Black), container(container), settings(&settings),
      disableResolution(disableResolution)
{
    buildLayout();
}

void AppStateOptions::handleInput()
{
    handleMenuInput(app, container, settings->input, false);
    // The tabs are cycled after the menu input step, on the same frame's input.
    cycleTabs();
}

void AppStateOptions::render()
{
    container.gui.draw();
    container.cursor.draw();
}

void AppStateOptions::buildLayout()
{
    const Sizer& sizer = container.sizer;
    const auto frame =
        LayoutBuilder(sizer).withoutBackground().withTitle(container.strings.get(StringId::Options), true);

    // Asked for anew with every layout; the callback maps the chosen entry
    // through this same list.
    const std::vector<sf::Vector2u> resolutions = listResolutions(sf::VideoMode::getFullscreenModes());
    std::vector<std::string> resolutionNames;
    for (const sf::Vector2u size : resolutions)
        resolutionNames.push_back(formatResolution(size));
    // The lambda captures the list by value, so an entry index picked later maps into exactly the
    // list that produced the names, even after the GUI is rebuilt.
    auto resolutionBox = WidgetBuilder::createComboBox(
        resolutionNames, formatResolution(settings->video.resolution),
        [this, resolutions](std::size_t index) { setResolution(resolutions.at(index)); }, sizer);
    // A window size that no entry has (a windowed size that is no fullscreen
    // mode) is shown as no choice rather than as another size.
    if (std::find(resolutions.begin(), resolutions.end(), settings->video.resolution) == resolutions.end())
        resolutionBox->deselectItem();

    OptionRowsBuilder rows(container.strings, sizer);
    rows.addRow(StringId::MusicVolume,
                WidgetBuilder::createSlider(
                    settings->musicVolume.value, [this](float volume) { setMusicVolume(volume); },
                    container.gui, sizer, volumeSlider),
                false)
        .addRow(StringId::SoundVolume,
                WidgetBuilder::createSlider(
                    settings->soundVolume.value, [this](float volume) { setSoundVolume(volume); },
                    container.gui, sizer, volumeSlider),
                false)
        .addRow(StringId::Resolution, resolutionBox, disableResolution)
        .addRow(StringId::Fullscreen,
                WidgetBuilder::createCheckBox(settings->video.fullscreen,
                                              [this](bool fullscreen) { setFullscreen(fullscreen); }),
                false)
        .addRow(StringId::MenuLanguage,
                WidgetBuilder::createComboBox(
                    languageNames, languageNames.at(static_cast<std::size_t>(settings->language)),
                    [this](std::size_t index) { setLanguage(index); }, sizer),
                false);

    auto back = WidgetBuilder::createButton(
        container.strings.get(StringId::Back), [this] { saveAndLeave(); }, sizer);
    guiLayout.show(container.gui, frame.withContent(rows.build()).withCornerWidget(back).root);
}

void AppStateOptions::setMusicVolume(float volume)
{
    // The value is stored before the callback fires, so anything the callback reads from the
    // settings already sees the new volume.
    settings->musicVolume.value = volume;
    settings->musicVolume.onChange(volume);
}

void AppStateOptions::setSoundVolume(float volume)
{
    settings->soundVolume.value = volume;
    settings->soundVolume.onChange(volume);
}

void AppStateOptions::setResolution(sf::Vector2u resolution)
{
    // The requested size is stored only until followReopenedWindow replaces it with the size the
    // window actually got.
    settings->video.resolution = resolution;
    app.window.reopen(resolution);
    followReopenedWindow();
}

void AppStateOptions::setFullscreen(bool fullscreen)
{
    settings->video.fullscreen = fullscreen;
    app.window.flipFullscreen();
    // A size that is no fullscreen mode makes the system pick another one.
    followReopenedWindow();
}

void AppStateOptions::setLanguage(std::size_t index)
{
    // The cast relies on languageNames having the same order as Language, so combo-box entry 2
    // becomes the Language whose value is 2.
    settings->language = static_cast<Language>(index);
    // The string table is switched before the rebuild so that the new layout is built in the
    // chosen language.
    container.strings.language = settings->language;
    buildLayout();
}

void AppStateOptions::saveAndLeave()
{
    // A failed save is reported by saveSettings and keeps the old file; the
    // changes stay live and are saved again at exit.
    saveSettings(*settings);
    app.requestPop("");
}

void AppStateOptions::followReopenedWindow()
{
    sf::RenderWindow& window = app.window.renderWindow;
    // Reading the size back keeps the settings, and later the saved file, in line with the window
    // that really exists.
    settings->video.resolution = window.getSize();
    container.gui.setWindow(window);
    container.touchControls.relayout(settings->video.resolution);
    container.cursor.syncWithMouse();
    // The screens draw their own cursor, so the system cursor is hidden again on the reopened
    // window.
    window.setMouseCursorVisible(false);
    // The rebuild also lists the fullscreen modes again and reselects the combo box from the
    // updated resolution.
    buildLayout();
}

void AppStateOptions::cycleTabs()
{
    const auto tabs = container.gui.get<gui::Tabs>("Options_Tabs");
    // A missing strip or one with zero tabs returns here, before any index is computed from the
    // count.
    if (!tabs || tabs->getTabsCount() == 0)
        return;
    const std::size_t count = tabs->getTabsCount();
    // When both cycle actions are pressed in the same frame, the left one wins.
    if (container.inputController.isMenuCycleLeftPressed())
        tabs->select(cycledTabIndex(count, tabs->getSelectedIndex(), -1));
    else if (container.inputController.isMenuCycleRightPressed())
        tabs->select(cycledTabIndex(count, tabs->getSelectedIndex(), +1));
}
