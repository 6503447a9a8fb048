/*
 * Times the rules engine on a scripted easy board: one idle frame with a zombie as the main card,
 * and whole games played to their end by a plain strategy. A Table holds what a play screen owns
 * around the engine. playMove reads the board and turns one decision into touch events, and frame
 * advances the engine by a fixed time, then dispatches the events it queued. Each run reseeds the
 * C random generator with 1.
 */
#include "framework/FrameTime.hpp"
#include "framework/ResourceManager.hpp"
#include "game/Board.hpp"
#include "game/CardDatabase.hpp"
#include "game/CardRules.hpp"
#include "game/GameRulesEngine.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/InputBindings.hpp"
#include "services/InputController.hpp"
#include "services/SoundPlayer.hpp"
#include "services/TouchControls.hpp"
#include "support/AssetNames.hpp"
#include "support/ScriptedBoard.hpp"
#include "support/SilentSounds.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace
{

namespace at = hedtest::at;

// The easy scenario's cards in one fixed order, so every run plays the same.
std::unique_ptr<ScenarioBuilderInterface> scriptedEasyRecipe()
{
    // Eight cards in a fixed order, plus the cards listed under each door's pairing tag.
    return std::make_unique<hedtest::FixedRecipe>(
        std::vector<CardId>{CardId::Zombie, CardId::Ammo, CardId::SpadeKey, CardId::Zombie, CardId::GreenHerb,
                            CardId::Zombie, CardId::SpadeDoor, CardId::DiamondDoor},
        std::map<std::int32_t, std::vector<CardId>>{
            {PairingTag::SpadeDoor,
             {CardId::Crate, CardId::Cerberus, CardId::Crossbow, CardId::DiamondKey, CardId::Zombie,
              CardId::Cerberus, CardId::RedHerb}},
            {PairingTag::DiamondDoor, {CardId::Licker, CardId::Vaccine}}});
}

// The effects and their voice, kept for a whole benchmark: the audio library
// closes its device whenever its last sound goes, which takes far longer than a
// run.
struct Audio
{
    // Short silent effects under every name the rules play: the run is
    // stepped with fixed frame times and never waits for them.
    std::unique_ptr<yiv::ResourceManager> sounds = hedtest::silentSounds(hedtest::soundEffectNames);
    SoundPlayer soundPlayer{*sounds};
};

// What a play screen owns around the engine, with a window of twice the
// board's size.
struct Table
{
    // The input controller reads this table's own touch controls; touch is declared before input,
    // so it is built first and destroyed last.
    explicit Table(SoundPlayer& soundPlayer) : soundPlayer(soundPlayer) { input.touchControls = &touch; }

    SoundPlayer& soundPlayer;
    // Twice the board's 128 x 228, the factor by which pointer scales board points.
    sf::Vector2u resolution{256, 456};
    // The lambda reads resolution, which is declared above it and so is already set.
    VideoSettings video = [this]
    {
        VideoSettings settings;
        settings.resolution = resolution;
        return settings;
    }();
    TouchControls touch{video};
    InputController input{BindingSettings{}};
    std::vector<GameEvent> events;
    Board board;
    // Declared last, so every member it is given is built before it.
    GameRulesEngine engine{events, soundPlayer, board, input, resolution};

    void frame(std::int64_t microseconds)
    {
        yiv::FrameTime time;
        time.elapsed = sf::microseconds(microseconds);
        engine.update(time);
        dispatchGameEvents(events, engine);
    }

    void pointer(sf::Event::EventType type, sf::Vector2f boardPoint)
    {
        sf::Event event;
        event.type = type;
        // Board points are doubled into window pixels: (44, 84) becomes (88, 168).
        event.touch = {0, static_cast<int>(boardPoint.x * 2.f), static_cast<int>(boardPoint.y * 2.f)};
        touch.handleEvent(event);
    }

    void drag(sf::Vector2f from, sf::Vector2f to)
    {
        pointer(sf::Event::TouchBegan, from);
        frame(1000);
        pointer(sf::Event::TouchMoved, to);
        frame(1000);
        // The drag is closed by a fresh press at the origin, not by a release event.
        pointer(sf::Event::TouchBegan, {0.f, 0.f});
        frame(1000);
    }
};

// One move of a plain strategy: combining and reloading first, then keys and
// shots, healing when low, taking (making room when needed), else skipping.
void playMove(Table& table)
{
    Board& board = table.board;
    // An open choice takes priority over every other move, and its first option is tapped.
    if (board.choices)
    {
        table.pointer(sf::Event::TouchBegan, at::choice(0));
        table.frame(1000);
        table.pointer(sf::Event::TouchBegan, {0.f, 0.f});
        return;
    }
    // Pairs are tried in slot order, 0 onto 1 before 0 onto 2; canCombineCards takes the target
    // first and the source second.
    for (std::size_t source = 0; source < 3; ++source)
        for (std::size_t target = 0; target < 3; ++target)
            if (source != target && board.inventory[source] && board.inventory[target] &&
                canCombineCards(*board.inventory[target], *board.inventory[source]))
                return table.drag(at::slot(source), at::slot(target));
    // Ends up as the last slot that holds a card that is not a weapon.
    std::optional<std::size_t> spare;
    for (std::size_t slot = 0; slot < 3; ++slot)
    {
        const std::optional<Card>& card = board.inventory[slot];
        if (!card)
            continue;
        if (canUseCardOn(*card, board.mainCard))
            return table.drag(at::slot(slot), at::mainCard);
        if (hasType(*card, CardTypeFlag::Healing) &&
            (hasAbility(*card, CardAbilityFlag::CuresInfection) || board.lives <= 2))
            return table.drag(at::slot(slot), at::healthBar);
        if (!hasType(*card, CardTypeFlag::Weapon))
            spare = slot;
    }
    // With no main card a slot is discarded, and slot 0 when no such card was found.
    if (!board.mainCard)
        return table.drag(at::slot(spare.value_or(0)), at::discard);
    if (board.canTakeMainCard)
        return table.drag(at::mainCard, at::inventory);
    // A pickable card that cannot be taken makes the spare slot go to the discard pile instead.
    if (hasType(*board.mainCard, CardTypeFlag::Pickable) && spare)
        return table.drag(at::slot(*spare), at::discard);
    table.drag(at::mainCard, at::discard);
}

void BM_IdleFrame(benchmark::State& state)
{
    Audio audio;
    Table table(audio.soundPlayer);
    table.board = Board(scriptedEasyRecipe());
    table.board.mainCard = getCardById(CardId::Zombie);
    yiv::FrameTime time;
    time.elapsed = sf::microseconds(16667);
    for (auto _ : state)
    {
        table.engine.update(time);
        dispatchGameEvents(table.events, table.engine);
        benchmark::DoNotOptimize(table.board.takeSlot);
    }
    // An idle frame must not start an animation, or the loop would be timing something else.
    if (table.board.animation)
        state.SkipWithError("the idle frame started an animation");
}
BENCHMARK(BM_IdleFrame);

void BM_ScriptedEasyRun(benchmark::State& state)
{
    Audio audio;
    std::int64_t frames = 0;
    std::int64_t won = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto table = std::make_unique<Table>(audio.soundPlayer);
        table->board = Board(scriptedEasyRecipe());
        table->board.animation = FadeInAnimation{};
        std::srand(1);
        state.ResumeTiming();

        // The guard ends a run that never finishes after 100000 frames; frames counts every pass,
        // animation steps included.
        for (int guard = 0; guard < 100000 && !table->board.gameEnded; ++guard, ++frames)
        {
            if (table->board.animation)
            {
                // Animations are stepped in 0.1 s frames to pass them quickly, while moves get 1
                // ms frames.
                table->frame(100000);
                continue;
            }
            table->frame(1000);
            // A move is made only if the board is still idle after the 1 ms step.
            if (!table->board.animation && !table->board.gameEnded)
                playMove(*table);
        }
        if (!table->board.gameEnded)
            state.SkipWithError("the scripted run did not end");
        else if (table->engine.getOutcome() == GameOutcome::Survived)
            ++won;
        benchmark::DoNotOptimize(table->board.statistics);

        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    // kAvgIterations divides by the number of iterations: 3000 frames over 10 runs reports 300 per
    // run.
    state.counters["frames/run"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["won"] = benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScriptedEasyRun)->Unit(benchmark::kMicrosecond);

} // namespace
