#pragma once

#include "game/AnimationTimer.hpp"
#include "game/GameStatistics.hpp"
#include "screens/EndOfRunScreen.hpp"

#include <SFML/Config.hpp>

// The victory screen: the run's four counters in a table under a white flash
// that fades out over half a second; the menu music plays.
class AppStateEndGameScreen : public EndOfRunScreen
{
public:
    // Throws yiv::Exception when the menu background is not loaded.
    AppStateEndGameScreen(yiv::Application& app, DependencyContainer& container,
                          const GameStatistics& statistics);

    void updateLogic() override;
    // The menu, then the flash over the whole window while it lasts.
    void render() override;

private:
    void buildLayout();

    GameStatistics statistics;
    AnimationTimer flash{.elapsed = 0, .duration = 500000, .progress = 0.f};
};

// The flash's opacity at `progress` (0 at the start, 1 at the end):
// (1 - progress) * 255 truncated.
sf::Uint8 flashAlpha(float progress);
