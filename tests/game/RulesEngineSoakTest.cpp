/*
 * Plays seeded whole runs of each scenario through the rules engine fixture and checks after each
 * frame that the board agrees with what the test itself counted. playRun steps frames, lets
 * animations finish without moving, and calls play when the board is idle; play chooses one
 * legal-looking press or drag from a seeded policy. The overridden dispatch tallies the events
 * that cost a turn before passing each one to the engine, then runs checkInvariants. The test then
 * requires at least one survival and more than one kind of outcome across all runs.
 */
#include "RulesEngineFixture.hpp"
#include "game/CardRules.hpp"

#include <cstdlib>
#include <random>
#include <variant>

using namespace hedtest;

namespace
{

// Plays whole runs with a policy that makes only moves a player can make,
// mostly sensible ones and now and then any drag at all, and checks the run's
// invariants after every frame.
class RulesEngineSoak : public RulesEngineTest
{
protected:
    // Counts of the four event kinds that cost a turn; playRun resets it at the start of each run
    // so it matches the board's per-run statistics.
    struct Tally
    {
        std::int32_t takes = 0;
        std::int32_t skips = 0;
        std::int32_t shots = 0;
        std::int32_t keyUses = 0;
    };

    // The dispatch pass, counting the actions that cost a turn as they are
    // handled.
    void dispatch() override
    {
        for (std::size_t index = 0; index < events.size(); ++index)
        {
            // Copied rather than referenced, and the size is re-read on each pass, so anything
            // appended to events while handling is dispatched in this same pass without holding a
            // reference into the vector.
            const GameEvent event = events[index];
            if (std::holds_alternative<MainCardPickedUpGameEvent>(event))
                ++tally.takes;
            else if (std::holds_alternative<MainCardSkippedGameEvent>(event))
                ++tally.skips;
            else if (std::holds_alternative<WeaponFiredGameEvent>(event))
                ++tally.shots;
            else if (const auto* use = std::get_if<CardUsedOnMainCardGameEvent>(&event))
            {
                // Read before the engine handles the use, while the slot and main card still hold
                // the pair involved; value() throws on an empty slot, which the test's
                // ASSERT_NO_THROW reports.
                const Card& card = board.inventory[use->slot].value();
                if (board.mainCard && hasType(card, CardTypeFlag::KeyItem) &&
                    hasType(*board.mainCard, CardTypeFlag::Lock) &&
                    card.pairingTag == board.mainCard->pairingTag)
                    ++tally.keyUses;
            }
            std::visit([this](const auto& alternative) { engine->handle(alternative); }, event);
        }
        events.clear();
        // Dispatch runs once per frame, so this checks the invariants after every frame, not only
        // at the end of a run.
        checkInvariants();
    }

    void checkInvariants()
    {
        const GameStatistics& statistics = board.statistics;
        // Only pickups, skips, shots and key-on-lock uses count as turns; any other card use that
        // bumps turnsTaken makes this fail.
        ASSERT_EQ(statistics.turnsTaken, tally.takes + tally.skips + tally.shots + tally.keyUses);
        ASSERT_EQ(statistics.shotsFired, tally.shots);
        ASSERT_LE(statistics.turnsTaken, board.turnLimit);
        ASSERT_LE(board.lives, board.maxLives);
        // -1 is the only negative value allowed, and playRun ties a negative value to a Survived
        // outcome; otherwise the value cannot exceed the turns taken.
        ASSERT_TRUE(board.infection == -1 ||
                    (0 <= board.infection && board.infection <= statistics.turnsTaken));
        for (const std::optional<Card>& card : board.inventory)
        {
            if (card && hasType(*card, CardTypeFlag::Weapon))
            {
                ASSERT_GE(card->ammo, 0);
            }
        }
    }

    // Returns the lowest occupied slot whose card satisfies the predicate, or nullopt when no card
    // does.
    std::optional<std::size_t> findSlot(auto&& wanted) const
    {
        for (std::size_t slot = 0; slot < board.inventory.size(); ++slot)
            if (board.inventory[slot] && wanted(*board.inventory[slot]))
                return slot;
        return std::nullopt;
    }

    // Every random choice draws from policy, so a run's moves depend only on its seed.
    bool chance(double probability) { return std::bernoulli_distribution(probability)(policy); }

    // One move of the policy in an idle frame.
    void play()
    {
        // A pending choice is answered with one of three choice buttons picked at random, holding
        // the press for one frame before releasing.
        if (board.choices)
        {
            press(at::choice(std::uniform_int_distribution<std::size_t>(0, 2)(policy)));
            frame();
            release();
            return;
        }
        // About one idle move in twenty drags between two of these eight points picked
        // independently, possibly the same point, so moves the engine should refuse are exercised
        // too.
        if (chance(0.05))
        {
            static const std::array<sf::Vector2f, 8> points{at::mainCard,  at::discard, at::healthBar,
                                                            at::inventory, at::nowhere, at::slot(0),
                                                            at::slot(1),   at::slot(2)};
            std::uniform_int_distribution<std::size_t> any(0, points.size() - 1);
            drag(points[any(policy)], points[any(policy)]);
            return;
        }

        const std::optional<Card>& mainCard = board.mainCard;
        const auto healing = findSlot(
            [this](const Card& card)
            {
                return hasType(card, CardTypeFlag::Healing) &&
                       (hasAbility(card, CardAbilityFlag::CuresInfection) || board.lives < board.maxLives);
            });
        // Heals when lives are at 2 or fewer, or at once if the card cures infection.
        if (healing &&
            (board.lives <= 2 || hasAbility(*board.inventory[*healing], CardAbilityFlag::CuresInfection)))
            return drag(at::slot(*healing), at::healthBar);

        // Tries each ordered pair of the first three slots; each combinable pair passes a coin
        // flip, and the first to pass is dragged.
        for (std::size_t source = 0; source < 3; ++source)
            for (std::size_t target = 0; target < 3; ++target)
                if (source != target && board.inventory[source] && board.inventory[target] &&
                    canCombineCards(*board.inventory[target], *board.inventory[source]) && chance(0.5))
                    return drag(at::slot(source), at::slot(target));

        // With no main card left, a card goes back through healing or the discard; an empty
        // inventory here fails the run, and playRun stops on that fatal failure.
        if (!mainCard)
        {
            // Nothing left to draw: put a card back into circulation.
            if (healing)
                return drag(at::slot(*healing), at::healthBar);
            if (const auto any = findSlot([](const Card&) { return true; }))
                return drag(at::slot(*any), at::discard);
            FAIL() << "nothing left to play";
        }

        // From here the priorities are: use a fitting card (85%), take the main card (80%),
        // sometimes discard a non-weapon when the pickable main card cannot be taken (30%), else
        // discard the main card.
        const auto usable = findSlot([&](const Card& card) { return canUseCardOn(card, *mainCard); });
        if (usable && chance(0.85))
            return drag(at::slot(*usable), at::mainCard);
        if (board.canTakeMainCard && chance(0.8))
            return drag(at::mainCard, at::inventory);
        if (hasType(*mainCard, CardTypeFlag::Pickable) && !board.canTakeMainCard && chance(0.3))
        {
            if (const auto spare =
                    findSlot([](const Card& card) { return !hasType(card, CardTypeFlag::Weapon); }))
                return drag(at::slot(*spare), at::discard);
        }
        drag(at::mainCard, at::discard);
    }

    void playRun(Scenario scenario, unsigned seed)
    {
        // The C generator is seeded as well as the policy, so anything drawing on std::rand during
        // the run repeats for the same seed.
        std::srand(seed);
        policy.seed(seed);
        tally = {};
        startScenario(scenario);
        // The cap of 100000 frames keeps a run that never ends from hanging; the assertion after
        // the loop reports it.
        for (int frames = 0; frames < 100000 && !board.gameEnded; ++frames)
        {
            if (board.animation)
            {
                // While an animation plays, frames pass with the argument 100000 and the policy
                // makes no move.
                frame(100000);
                continue;
            }
            frame();
            // A move is made only in a frame that ends idle: no animation, no ended game and no
            // drag in progress.
            if (board.animation || board.gameEnded || board.drag)
                continue;
            play();
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(board.gameEnded) << "the run never ended";
        const GameOutcome outcome = engine->getOutcome();
        // Survival and a negative infection must agree both ways.
        ASSERT_EQ(outcome == GameOutcome::Survived, board.infection < 0);
        ++outcomes[outcome];
    }

    std::mt19937 policy;
    Tally tally;
    std::map<GameOutcome, int> outcomes;
};

} // namespace

TEST_F(RulesEngineSoak, LegalPlayKeepsEveryInvariant)
{
    constexpr unsigned runsPerScenario = 100;
    for (const Scenario scenario : {Scenario::Tutorial1, Scenario::Easy, Scenario::Normal, Scenario::Hard,
                                    Scenario::Nightmare, Scenario::OneRoom})
    {
        for (unsigned run = 0; run < runsPerScenario; ++run)
        {
            // Scenario value times 1000 plus the run index, e.g. value 2 and run 7 give seed 2007,
            // so seeds differ across scenarios while runs stay under 1000.
            const unsigned seed = 1000 * static_cast<unsigned>(scenario) + run;
            SCOPED_TRACE(testing::Message()
                         << "scenario " << static_cast<int>(scenario) << ", seed " << seed);
            ASSERT_NO_THROW(playRun(scenario, seed));
            if (HasFatalFailure())
                return;
        }
    }
    // The policy is good enough to win sometimes and bad enough to lose.
    EXPECT_GT(outcomes[GameOutcome::Survived], 0);
    // More than one distinct outcome across the runs, so the policy also loses.
    EXPECT_GT(outcomes.size(), 1u);
}
