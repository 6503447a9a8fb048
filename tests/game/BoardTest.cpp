/*
 * Checks how a Board starts: from each built-in scenario, from a recipe object passed in, and with
 * no arguments, and which board points each drop area accepts. expectFreshRun holds the state
 * every started run shares, so the scenario cases only add deck size and turn limit. TwoCardRecipe
 * gives a two-card deck whose order the test knows. The areas are checked on a scenario board and
 * on an empty board alike, so they must not depend on the scenario.
 */
#include "game/Board.hpp"

#include "CardTestSupport.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace
{

// A recipe whose cards a test can name.
class TwoCardRecipe final : public ScenarioBuilderInterface
{
public:
    // Three turns, a limit different from every built-in scenario's, so the recipe's value is easy
    // to tell apart.
    std::int32_t getTurnLimit() const override { return 3; }
    std::list<Card> buildDeck() const override
    {
        return {getCardById(CardId::Licker), getCardById(CardId::Vaccine)};
    }
    // Unlocks nothing, whatever tag it is asked for.
    std::list<Card> buildUnlockedCards(std::int32_t) const override { return {}; }
};

// The state every new run starts with, whatever its recipe: one pistol with 3 rounds in the first
// of three slots, 5 of 5 lives, no infection, and no main card, animation, drag or choice pending.
// Statistics and roll balances must equal their default-constructed values.
void expectFreshRun(const Board& board)
{
    EXPECT_FALSE(board.gameEnded);
    EXPECT_FALSE(board.mainCard.has_value());
    EXPECT_TRUE(board.discardPile.empty());
    EXPECT_TRUE(board.incomingCards.empty());
    EXPECT_EQ(board.infection, 0);
    ASSERT_TRUE(board.inventory[0].has_value());
    EXPECT_EQ(cardIdOf(*board.inventory[0]), CardId::Pistol);
    EXPECT_EQ(board.inventory[0]->ammo, 3);
    EXPECT_FALSE(board.inventory[1].has_value());
    EXPECT_FALSE(board.inventory[2].has_value());
    EXPECT_EQ(board.lives, 5);
    EXPECT_EQ(board.maxLives, 5);
    EXPECT_FALSE(board.animation.has_value());
    EXPECT_FALSE(board.drag.has_value());
    EXPECT_FALSE(board.choices.has_value());
    EXPECT_FALSE(board.takeSlot.has_value());
    EXPECT_FALSE(board.canTakeMainCard);
    EXPECT_EQ(board.statistics, GameStatistics{});
    EXPECT_EQ(board.rollBalances, RollBalances{});
}

} // namespace

TEST(Board, EasyRunStartsWithItsDeckAPistolAndFiveLives)
{
    const Board board(Scenario::Easy);
    expectFreshRun(board);
    // Of Easy's eight cards only the last one is pinned: the spade key.
    ASSERT_EQ(board.deck.size(), 8u);
    EXPECT_EQ(cardIdOf(board.deck.back()), CardId::SpadeKey);
    EXPECT_EQ(board.turnLimit, 35);
    ASSERT_NE(board.scenarioBuilder, nullptr);
    // Opening the diamond door in Easy unlocks exactly a licker and a vaccine, in that order.
    EXPECT_EQ(cardIdsOf(board.scenarioBuilder->buildUnlockedCards(PairingTag::DiamondDoor)),
              (std::vector<CardId>{CardId::Licker, CardId::Vaccine}));
}

TEST(Board, EveryScenarioStartsARun)
{
    struct Case
    {
        Scenario scenario;
        std::size_t deckSize;
        std::int32_t turnLimit;
    };
    for (const Case& c :
         {Case{Scenario::Tutorial1, 15, 10}, Case{Scenario::Easy, 8, 35}, Case{Scenario::Normal, 9, 60},
          Case{Scenario::Hard, 11, 80}, Case{Scenario::Nightmare, 10, 100}, Case{Scenario::OneRoom, 25, 100}})
    {
        // Failures name the scenario by its enum's integer value.
        SCOPED_TRACE(static_cast<int>(c.scenario));
        const Board board(c.scenario);
        expectFreshRun(board);
        EXPECT_EQ(board.deck.size(), c.deckSize);
        EXPECT_EQ(board.turnLimit, c.turnLimit);
    }
}

TEST(Board, EachRunShufflesItsOwnDeck)
{
    const Board first(Scenario::OneRoom);
    const Board second(Scenario::OneRoom);
    // Two OneRoom boards of 25 cards are expected to hold them in different orders; two shuffles
    // that happen to agree would fail this test.
    EXPECT_NE(cardIdsOf(first.deck), cardIdsOf(second.deck));
}

TEST(Board, RunFromAGivenRecipe)
{
    Board board(std::make_unique<TwoCardRecipe>());
    expectFreshRun(board);
    // The deck keeps the recipe's order exactly.
    EXPECT_EQ(cardIdsOf(board.deck), (std::vector<CardId>{CardId::Licker, CardId::Vaccine}));
    EXPECT_EQ(board.turnLimit, 3);

    // Moving a board carries the recipe along with the deck, so the moved board can still answer
    // the recipe's turn limit.
    const Board moved(std::move(board));
    EXPECT_EQ(moved.deck.size(), 2u);
    ASSERT_NE(moved.scenarioBuilder, nullptr);
    EXPECT_EQ(moved.scenarioBuilder->getTurnLimit(), 3);
}

TEST(Board, DefaultBoardHoldsNothing)
{
    const Board board;
    EXPECT_EQ(board.scenarioBuilder, nullptr);
    EXPECT_TRUE(board.deck.empty());
    EXPECT_TRUE(board.discardPile.empty());
    EXPECT_TRUE(board.incomingCards.empty());
    for (const std::optional<Card>& slot : board.inventory)
        EXPECT_FALSE(slot.has_value());
    EXPECT_FALSE(board.mainCard.has_value());
    // A board with no recipe has turn limit -1, yet its lives still start at 5 of 5.
    EXPECT_EQ(board.turnLimit, -1);
    EXPECT_EQ(board.infection, 0);
    EXPECT_EQ(board.lives, 5);
    EXPECT_EQ(board.maxLives, 5);
    EXPECT_FALSE(board.animation.has_value());
}

TEST(Board, RefusesUnsupportedScenarioAndMissingRecipe)
{
    try
    {
        // 6 is a value the constructor does not accept; it must throw runtime_error with exactly
        // this message, and ADD_FAILURE fires if it returns instead.
        const Board board(static_cast<Scenario>(6));
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "unsupported scenario");
    }
    // A null recipe is refused with invalid_argument, not the runtime_error of the case above.
    EXPECT_THROW(Board(std::unique_ptr<ScenarioBuilderInterface>()), std::invalid_argument);
}

// Where a drop lands decides the move, so the edges of the areas matter.
TEST(Board, AreasAnswerTheirPoints)
{
    // A scenario board and a default board must give the same areas.
    const Board run(Scenario::Easy);
    const Board gallery;
    for (const Board* board : {&run, &gallery})
    {
        struct Case
        {
            const yiv::Rect& area;
            sf::Vector2f point;
            bool inside;
        };
        // Each point sits just inside or just outside an edge; areas may overlap, as (64, 150)
        // lies in both the health bar, which runs from y 150 to 174, and the inventory area.
        for (const Case& c : {
                 // mainCardArea spans x 6 to 82 and y 27 to 141 with edges included: 82 is inside
                 // and 82.01 outside, and 76 by 114 is CARD_SIZE.
                 Case{board->mainCardArea, {6.f, 27.f}, true},
                 Case{board->mainCardArea, {82.f, 141.f}, true},
                 Case{board->mainCardArea, {82.01f, 141.f}, false},
                 Case{board->mainCardArea, {5.99f, 27.f}, false},
                 Case{board->healthBarArea, {64.f, 150.f}, true},
                 Case{board->inventoryArea, {64.f, 150.f}, true},
                 Case{board->healthBarArea, {64.f, 174.f}, true},
                 Case{board->healthBarArea, {64.f, 149.f}, false},
                 Case{board->inventoryArea, {64.f, 147.f}, true},
                 Case{board->discardArea, {100.f, 147.f}, true},
                 Case{board->discardArea, {82.9f, 100.f}, false},
                 Case{board->inventorySlotAreas[0], {8.f, 182.f}, true},
                 Case{board->inventorySlotAreas[1], {51.5f, 220.f}, true},
                 Case{board->inventorySlotAreas[1], {51.4f, 200.f}, false},
                 Case{board->inventorySlotAreas[2], {120.f, 200.f}, true},
                 Case{board->inventorySlotAreas[2], {120.34f, 200.f}, false},
                 Case{board->inventorySlotAreas[0], {20.f, 181.9f}, false},
                 Case{board->choiceAreas[0], {8.f, 109.f}, true},
                 Case{board->choiceAreas[2], {120.f, 147.f}, true},
                 Case{board->choiceAreas[1], {60.f, 147.1f}, false},
             })
            EXPECT_EQ(c.area.contains(c.point), c.inside) << c.point.x << ", " << c.point.y;

        // Inventory slots are a third of 76 wide (about 25.33) and 38 high; the choice row above
        // uses the same columns and sizes, so each choice lines up with the slot beneath it.
        for (std::size_t k = 0; k < 3; ++k)
        {
            EXPECT_EQ(board->inventorySlotAreas[k].size, sf::Vector2f(76.f / 3.f, 38.f));
            EXPECT_EQ(board->choiceAreas[k].size, board->inventorySlotAreas[k].size);
            EXPECT_EQ(board->choiceAreas[k].position.x, board->inventorySlotAreas[k].position.x);
        }
        EXPECT_EQ(board->mainCardArea.size, CARD_SIZE);
    }
}
