#pragma once

#include "game/AnimationTimer.hpp"
#include "game/GameOutcome.hpp"
#include "gui/Label.hpp"
#include "screens/EndOfRunScreen.hpp"
#include "services/StringId.hpp"

// The game-over screen: the cause of death in red, fading in over one and a
// half seconds; the menu music plays.
class AppStateGameOverScreen : public EndOfRunScreen
{
public:
    // Throws yiv::Exception when the menu background is not loaded.
    AppStateGameOverScreen(yiv::Application& app, DependencyContainer& container, GameOutcome outcome);

    void updateLogic() override;

private:
    void buildLayout();

    GameOutcome outcome;
    AnimationTimer fade{.elapsed = 0, .duration = 1500000, .progress = 0.f};
    gui::Label::Ptr deathLabel;
};

// The text naming how a lost run ended; the tyrant's for any value without a
// text of its own.
StringId deathText(GameOutcome outcome);
