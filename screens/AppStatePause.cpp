/*
 * Builds the pause menu over a running game. Resume pops with a plain pop. Options pushes the
 * options screen with the resolution row disabled. Back to main menu pops with PopIfNotMenu, which
 * the play, pre-game and level-select screens pass further down until the main menu rebuilds. Exit
 * asks the application to exit.
 */
#include "screens/AppStatePause.hpp"

#include "framework/Application.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStateOptions.hpp"
#include "screens/MenuFrame.hpp"
#include "services/ButtonListBuilder.hpp"
#include "services/DependencyContainer.hpp"
#include "services/MenuInput.hpp"

AppStatePause::AppStatePause(yiv::Application& app, DependencyContainer& container, AppSettings& settings)
    : AppState(app, sf::Color::Black), container(container), settings(&settings)
{
    // The touch controls are reset after the layout is shown.
    buildLayout();
    // The touch that opened the menu must not stay pressed for the game.
    container.touchControls.reset();
}

void AppStatePause::handleInput()
{
    handleMenuInput(app, container, settings->input, false);
}

void AppStatePause::render()
{
    container.gui.draw();
    container.cursor.draw();
}

void AppStatePause::onUncovered(const std::string&)
{
    // Rebuilding is needed because the options screen took its layout along when it popped.
    buildLayout();
}

void AppStatePause::buildLayout()
{
    const LayoutTitleStage frame = titledMenuFrame(container, StringId::GamePaused);

    ButtonListBuilder buttons(container.strings, container.sizer, container.resourceManager);
    buttons.addButton(StringId::ResumeGame, [this] { app.requestPop(""); })
        .addButton(StringId::Options, [this] { app.pushState<AppStateOptions>(container, *settings, true); })
        .addButton(StringId::BackToMainMenu, [this] { app.requestPop(appStateMessageText<PopIfNotMenu>()); })
        .addButton(StringId::Exit, [this] { app.requestExit(); });

    guiLayout.show(container.gui, frame.withContent(buttons.build(1, 1)).root);
}
