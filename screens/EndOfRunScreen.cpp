/*
 * Provides the common base of the end-of-run screens. installLayout places the subclass's upper
 * widget above the Retry and Back to scenarios buttons, under a title, inside the shared menu
 * frame. Retry pops with RestartGame, which the play screen passes on and the pre-game screen
 * answers by starting a new run. Back to scenarios pops with PopIfNotLevelSelect, which stops at
 * the scenario selection. createLocalizedLabel builds a centred label from a string id at scale 1.
 */
#include "screens/EndOfRunScreen.hpp"

#include "framework/Application.hpp"
#include "gui/Group.hpp"
#include "gui/VerticalLayout.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/MenuFrame.hpp"
#include "services/ButtonListBuilder.hpp"
#include "services/DependencyContainer.hpp"
#include "services/MenuInput.hpp"
#include "services/WidgetBuilder.hpp"

EndOfRunScreen::EndOfRunScreen(yiv::Application& app, DependencyContainer& container)
    : AppState(app, sf::Color::Black), container(container)
{
}

void EndOfRunScreen::handleInput()
{
    // The input step passes true here, the same value the main menu passes.
    handleMenuInput(app, container, container.settings.input, true);
}

void EndOfRunScreen::render()
{
    container.gui.draw();
    container.cursor.draw();
}

void EndOfRunScreen::installLayout(StringId title, const gui::Widget::Ptr& upper)
{
    // The vertical layout gives both halves the same height.
    auto content = gui::VerticalLayout::create({"100%", "100%"});
    content->add(upper);

    ButtonListBuilder buttons(container.strings, container.sizer, container.resourceManager);
    buttons.addButton(StringId::Retry, [this] { app.requestPop(appStateMessageText<RestartGame>()); })
        .addButton(StringId::BackToScenarios,
                   [this] { app.requestPop(appStateMessageText<PopIfNotLevelSelect>()); });
    // The full-size group wraps the built button list so that it fills the lower half.
    auto lower = gui::Group::create({"100%", "100%"});
    lower->add(buttons.build(1, 1));
    content->add(lower);

    // A subclass calls this once its upper widget is ready, as the game-over screen does from
    // buildLayout.
    guiLayout.show(container.gui, titledMenuFrame(container, title).withContent(content).root);
}

gui::Label::Ptr createLocalizedLabel(const DependencyContainer& container, StringId id)
{
    return WidgetBuilder::createLabel(container.strings.get(id), 1.f, container.sizer,
                                      gui::HorizontalAlignment::Center);
}
