/*
 * Shows one button per offered scenario, marked when the settings record it as cleared, plus a
 * Back button in the corner. A scenario button pushes the pre-game screen for that scenario, which
 * starts the run. When uncovered, the screen either passes the message further down the stack or
 * rebuilds, so the marks reflect wins recorded while it was covered.
 */
#include "screens/AppStateLevelSelect.hpp"

#include "framework/Application.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStatePreGame.hpp"
#include "screens/MenuFrame.hpp"
#include "services/ButtonListBuilder.hpp"
#include "services/DependencyContainer.hpp"
#include "services/MenuInput.hpp"
#include "services/WidgetBuilder.hpp"

#include <variant>

AppStateLevelSelect::AppStateLevelSelect(yiv::Application& app, DependencyContainer& container,
                                         AppSettings& settings)
    : AppState(app, sf::Color::Black), container(container), settings(&settings)
{
    buildLayout();
}

void AppStateLevelSelect::handleInput()
{
    handleMenuInput(app, container, settings->input, false);
}

void AppStateLevelSelect::render()
{
    container.gui.draw();
    container.cursor.draw();
}

void AppStateLevelSelect::onUncovered(const std::string& message)
{
    // The screen that was above took its layout along, so whatever stays
    // shown here is built anew.
    const auto decoded = parseAppStateMessage(message);
    // The main-menu and restart messages are passed down. PopIfNotLevelSelect stops here, and so
    // do the empty string and any unknown text; each of these leads to a rebuild.
    if (decoded && !std::holds_alternative<PopIfNotLevelSelect>(*decoded))
        app.requestPop(message);
    else
        buildLayout();
}

void AppStateLevelSelect::buildLayout()
{
    ButtonListBuilder buttons(container.strings, container.sizer, container.resourceManager);
    for (const OfferedScenario& offered : offeredScenarios)
    {
        // The key comes from the scenario itself, so a win recorded under that key shows as a mark
        // the next time this layout is built.
        const bool cleared = settings->clearedScenarioNames.contains(clearedScenarioKey(offered.scenario));
        buttons.addButton(
            offered.text,
            [this, scenario = offered.scenario]
            { app.pushState<AppStatePreGame>(container, *settings, scenario); },
            cleared);
    }

    const auto root =
        titledMenuFrame(container, StringId::SelectScenario)
            .withContent(buttons.build(1, 1))
            .withCornerWidget(WidgetBuilder::createButton(
                container.strings.get(StringId::Back), [this] { app.requestPop(""); }, container.sizer))
            .root;
    guiLayout.show(container.gui, root);
}
