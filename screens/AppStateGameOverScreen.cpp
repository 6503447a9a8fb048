/*
 * Builds the game-over screen on the shared end-of-run layout, with the cause of death as a red
 * label in the upper half. The constructor builds the layout and switches to the menu music. Each
 * frame, updateLogic advances the fade timer by the frame's elapsed time and copies its progress
 * into the label's opacity until the timer reports it has finished.
 */
#include "screens/AppStateGameOverScreen.hpp"

#include "framework/Application.hpp"
#include "gui/Group.hpp"
#include "services/DependencyContainer.hpp"
#include "services/WidgetBuilder.hpp"

namespace
{

const gui::Color deathColour(255, 0, 77);

} // namespace

AppStateGameOverScreen::AppStateGameOverScreen(yiv::Application& app, DependencyContainer& container,
                                               GameOutcome outcome)
    : EndOfRunScreen(app, container), outcome(outcome)
{
    buildLayout();
    container.musicPlayer.switchPlaylist(PlaylistKind::Menu);
}

void AppStateGameOverScreen::updateLogic()
{
    // Once finished, the label keeps its last opacity and the timer is no longer advanced.
    if (fade.isFinished())
        return;
    // Microseconds match the unit of the timer's 1500000 duration, which is one and a half
    // seconds.
    fade.advance(app.time.elapsed.asMicroseconds());
    // The last step may pass 1; the opacity stops there.
    deathLabel->getRenderer()->setOpacity(fade.progress);
}

void AppStateGameOverScreen::buildLayout()
{
    deathLabel = WidgetBuilder::createLabel(container.strings.get(deathText(outcome)), 2.f, container.sizer,
                                            gui::HorizontalAlignment::Center);
    deathLabel->getRenderer()->setTextColor(deathColour);
    // The label starts fully transparent, so no text shows before the first fade step.
    deathLabel->getRenderer()->setOpacity(0.f);
    auto upper = gui::Group::create({"100%", "100%"});
    upper->add(deathLabel);
    // The full-size group lets the label fill the upper half that installLayout hands it.
    installLayout(StringId::YouDied, upper);
}

StringId deathText(GameOutcome outcome)
{
    switch (outcome)
    {
    case GameOutcome::Infected:
        return StringId::DeathByInfection;
    case GameOutcome::KilledByZombie:
        return StringId::DeathByZombie;
    case GameOutcome::KilledByCerberus:
        return StringId::DeathByCerberus;
    case GameOutcome::KilledByCrimsonHead:
        return StringId::DeathByCrimsonHead;
    case GameOutcome::KilledByLicker:
        return StringId::DeathByLicker;
    default:
        return StringId::DeathByTyrant;
    }
}
