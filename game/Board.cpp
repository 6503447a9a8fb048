#include "game/Board.hpp"

#include "game/CardDatabase.hpp"

#include <stdexcept>
#include <utility>

namespace
{

std::unique_ptr<ScenarioBuilderInterface> checked(std::unique_ptr<ScenarioBuilderInterface> recipe)
{
    if (!recipe)
        throw std::invalid_argument("Board: a run needs a scenario recipe");
    return recipe;
}

} // namespace

Board::Board() = default;

// The recipe is made first, so an unsupported scenario throws before any card
// is dealt.
Board::Board(Scenario scenario) : Board(createScenarioBuilder(scenario))
{
}

Board::Board(std::unique_ptr<ScenarioBuilderInterface> recipe) : scenarioBuilder(checked(std::move(recipe)))
{
    deck = scenarioBuilder->buildDeck();
    turnLimit = scenarioBuilder->getTurnLimit();
    inventory[0] = getCardById(CardId::Pistol);
}
