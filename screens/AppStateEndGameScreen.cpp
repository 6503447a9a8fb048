/*
 * The constructor builds the statistics table once from a copy of the run's counters. Each frame
 * then advances the flash timer by the elapsed microseconds. The inherited screen is drawn first,
 * and a tinted full-window rectangle goes over it until the timer finishes.
 */
#include "screens/AppStateEndGameScreen.hpp"

#include "framework/Application.hpp"
#include "gui/ScrollablePanel.hpp"
#include "screens/TableBuilder.hpp"
#include "services/DependencyContainer.hpp"
#include "services/WidgetBuilder.hpp"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace
{

// The rows of the statistics table, top to bottom.
struct StatisticRow
{
    StringId caption;
    // A member pointer, read as statistics.*value when the table is built.
    std::int32_t GameStatistics::*value;
};

constexpr std::array<StatisticRow, 4> statisticRows{{
    {StringId::TurnsTaken, &GameStatistics::turnsTaken},
    {StringId::ShotsFired, &GameStatistics::shotsFired},
    {StringId::EnemiesRouted, &GameStatistics::enemiesRouted},
    {StringId::DamageTaken, &GameStatistics::damageTaken},
}};

const sf::Color flashColour(255, 241, 232);

} // namespace

AppStateEndGameScreen::AppStateEndGameScreen(yiv::Application& app, DependencyContainer& container,
                                             const GameStatistics& statistics)
    : EndOfRunScreen(app, container), statistics(statistics)
{
    buildLayout();
    container.musicPlayer.switchPlaylist(PlaylistKind::Menu);
}

void AppStateEndGameScreen::updateLogic()
{
    if (!flash.isFinished())
        flash.advance(app.time.elapsed.asMicroseconds());
}

void AppStateEndGameScreen::render()
{
    EndOfRunScreen::render();
    // After the fade, nothing is drawn on top of the menu.
    if (flash.isFinished())
        return;

    sf::RenderWindow& window = app.window.renderWindow;
    // Sized from the window on every frame, so the cover follows a resize during the flash.
    sf::RectangleShape cover(sf::Vector2f(window.getSize()));
    sf::Color colour = flashColour;
    colour.a = flashAlpha(flash.progress);
    cover.setFillColor(colour);
    window.draw(cover);
}

void AppStateEndGameScreen::buildLayout()
{
    TableBuilder table(container.sizer);
    for (const StatisticRow& row : statisticRows)
    {
        table.addRow({createLocalizedLabel(container, row.caption),
                      WidgetBuilder::createLabel(std::to_string(statistics.*row.value), 1.f, container.sizer,
                                                 gui::HorizontalAlignment::Center)});
    }
    // A full-size scrollable panel keeps rows reachable when they are taller than the window.
    auto upper = gui::ScrollablePanel::create({"100%", "100%"});
    upper->add(table.build());
    installLayout(StringId::YouSurvived, upper);
}

sf::Uint8 flashAlpha(float progress)
{
    // For example, progress 0.5 gives 127.5, truncated to 127. Progress 1.2 gives -51, which the
    // clamp turns into 0 instead of wrapping the byte.
    return static_cast<sf::Uint8>(std::clamp(static_cast<int>((1.f - progress) * 255.f), 0, 255));
}
