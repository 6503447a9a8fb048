/*
 * Builds the bottom screen of the stack: the logo over the menu background and a column of five
 * buttons. Four of the buttons push another screen that shares the same container and settings,
 * and the fifth asks the application to exit. Returning from any screen above rebuilds the layout
 * and asks for the menu music again. The constructor also seeds the C random generator.
 */
#include "screens/AppStateMainMenu.hpp"

#include "framework/Application.hpp"
#include "screens/AppStateGallery.hpp"
#include "screens/AppStateLevelSelect.hpp"
#include "screens/AppStateOptions.hpp"
#include "screens/AppStateTutorial.hpp"
#include "services/ButtonListBuilder.hpp"
#include "services/DependencyContainer.hpp"
#include "services/LayoutBuilder.hpp"
#include "services/MenuInput.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>
#include <ctime>

AppStateMainMenu::AppStateMainMenu(yiv::Application& app, DependencyContainer& container,
                                   AppSettings& settings)
    : AppState(app, sf::Color::Black), container(container), settings(&settings)
{
    buildLayout();
    // The music is switched after the layout is shown, so the menu music starts together with the
    // first screen.
    container.musicPlayer.switchPlaylist(PlaylistKind::Menu);
    // The one seeding of the run: the rules' rolls and the GUI's random names
    // draw from it.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void AppStateMainMenu::handleInput()
{
    handleMenuInput(app, container, settings->input, true);
}

void AppStateMainMenu::render()
{
    container.gui.draw();
    container.cursor.draw();
}

void AppStateMainMenu::onUncovered(const std::string&)
{
    // Rebuilding is needed because the screen that was above took its layout along with it.
    buildLayout();
    container.musicPlayer.switchPlaylist(PlaylistKind::Menu);
}

void AppStateMainMenu::buildLayout()
{
    yiv::ResourceManager& resources = container.resourceManager;
    const auto background =
        LayoutBuilder(container.sizer).withBackground(resources.get<sf::Texture>("menubgr.png"));
    const auto titled = background.withTitle(resources.get<sf::Texture>("wraithdecks_logo.png"));

    ButtonListBuilder buttons(container.strings, container.sizer, resources);
    // The options screen is pushed with false, so its resolution row stays enabled here, unlike
    // its copy opened from the pause menu.
    buttons.addButton(StringId::Play, [this] { app.pushState<AppStateLevelSelect>(container, *settings); })
        .addButton(StringId::Options, [this] { app.pushState<AppStateOptions>(container, *settings, false); })
        .addButton(StringId::HowToPlay, [this] { app.pushState<AppStateTutorial>(container); })
        .addButton(StringId::CardGallery, [this] { app.pushState<AppStateGallery>(container); })
        .addButton(
            StringId::Exit, [this] { app.requestExit(); }, false, "MainMenu_Button_Exit");

    guiLayout.show(container.gui, titled.withContent(buttons.build(1, 1)).root);
}
