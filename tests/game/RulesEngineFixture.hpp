#pragma once

#include "CardTestSupport.hpp"
#include "framework/FrameTime.hpp"
#include "framework/ResourceManager.hpp"
#include "game/Board.hpp"
#include "game/GameEvent.hpp"
#include "game/GameRulesEngine.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/InputBindings.hpp"
#include "services/InputController.hpp"
#include "services/SoundPlayer.hpp"
#include "services/TouchControls.hpp"
#include "services/VirtualScreenSize.hpp"
#include "support/AssetNames.hpp"
#include "support/ScriptedBoard.hpp"
#include "support/SilentSounds.hpp"

#include <SFML/Window/Event.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hedtest
{

// Every sound the rules play, and a marker that tells "nothing played since".
inline const std::vector<std::string>& ruleSounds()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all(soundEffectNames.begin(), soundEffectNames.end());
        all.emplace_back("marker.wav");
        return all;
    }();
    return names;
}

// Every rule sound at 0.1 s unless a length is given for it.
inline std::unique_ptr<yiv::ResourceManager> makeSounds(const std::map<std::string, float>& lengths = {})
{
    return silentSounds(ruleSounds(), lengths);
}

// The index of an animation kind in BoardAnimation.
template <typename Kind> constexpr std::size_t variantIndex()
{
    return BoardAnimation(std::in_place_type<Kind>).index();
}

// A run driven the way the play screen drives it: mouse-as-touch events into
// the touch controls, the engine's frame step with a frame time in
// microseconds, then the dispatch of the queued events.
class RulesEngineTest : public ::testing::Test
{
protected:
    // A window of twice the board's size: board units map to whole pixels.
    explicit RulesEngineTest(sf::Vector2u windowSize = {256, 456}) : resolution(windowSize)
    {
        video.resolution = resolution;
        touch = std::make_unique<TouchControls>(video);
        input = std::make_unique<InputController>(BindingSettings{});
        input->touchControls = touch.get();
        start({CardId::Zombie});
    }

    // A new run over a deck of known cards, already past its opening.
    void start(std::vector<CardId> deck, std::map<std::int32_t, std::vector<CardId>> unlocked = {},
               std::int32_t turnLimit = 35)
    {
        engine.reset();
        board = Board(std::make_unique<FixedRecipe>(std::move(deck), std::move(unlocked), turnLimit));
        engine = std::make_unique<GameRulesEngine>(events, *soundPlayer, board, *input, resolution);
    }

    // A run of a real scenario, shuffled as in play, from its opening fade.
    void startScenario(Scenario scenario)
    {
        engine.reset();
        board = Board(scenario);
        board.animation = FadeInAnimation{};
        engine = std::make_unique<GameRulesEngine>(events, *soundPlayer, board, *input, resolution);
    }

    void frame(std::int64_t microseconds = 1000)
    {
        yiv::FrameTime time;
        time.elapsed = sf::microseconds(microseconds);
        time.deltaTime = time.elapsed.asSeconds();
        engine->update(time);
        dispatch();
    }

    virtual void dispatch() { dispatchGameEvents(events, *engine); }

    // Frames of 0.1 s until nothing animates; a run that never settles fails.
    void settle()
    {
        for (int guard = 0; guard < 1000 && board.animation && !board.gameEnded; ++guard)
            frame(100000);
        ASSERT_TRUE(!board.animation || board.gameEnded) << "the board never settled";
    }

    // Draws the next card, as the first idle frames of a run do.
    void drawCard()
    {
        frame();
        settle();
    }

    void touchEvent(sf::Event::EventType type, sf::Vector2f pixel)
    {
        sf::Event event;
        event.type = type;
        event.touch.finger = 0;
        event.touch.x = static_cast<int>(pixel.x);
        event.touch.y = static_cast<int>(pixel.y);
        touch->handleEvent(event);
    }
    sf::Vector2f pixelOf(sf::Vector2f point) const { return fitVirtualScreen(resolution).toTarget(point); }
    void press(sf::Vector2f point) { touchEvent(sf::Event::TouchBegan, pixelOf(point)); }
    void moveTo(sf::Vector2f point) { touchEvent(sf::Event::TouchMoved, pixelOf(point)); }
    // A mouse release reaches the controls as a touch at the window's corner.
    void release() { touchEvent(sf::Event::TouchBegan, {0.f, 0.f}); }

    // A whole drag in idle frames: grab, move, let go.
    void drag(sf::Vector2f from, sf::Vector2f to)
    {
        press(from);
        frame();
        moveTo(to);
        frame();
        release();
        frame();
    }

    void setSlots(std::initializer_list<std::pair<std::size_t, CardId>> cards)
    {
        board.inventory = {};
        for (const auto& [slot, id] : cards)
            board.inventory[slot] = getCardById(id);
    }

    // Marks the sound player, so that lastSound() tells whether the rules
    // played anything since.
    void markSounds() { soundPlayer->playSound("marker.wav"); }
    std::string lastSound() const
    {
        const sf::Sound* voice = soundPlayer->getSound();
        const sf::SoundBuffer* buffer = voice != nullptr ? voice->getBuffer() : nullptr;
        for (const std::string& name : ruleSounds())
            if (&sounds->get<sf::SoundBuffer>(name) == buffer)
                return name;
        return "(none)";
    }

    template <typename Kind> bool animating() const
    {
        return board.animation && std::holds_alternative<Kind>(*board.animation);
    }

    std::unique_ptr<yiv::ResourceManager> sounds = makeSounds();
    std::unique_ptr<SoundPlayer> soundPlayer = std::make_unique<SoundPlayer>(*sounds);
    sf::Vector2u resolution;
    VideoSettings video;
    std::unique_ptr<TouchControls> touch;
    std::unique_ptr<InputController> input;
    std::vector<GameEvent> events;
    Board board;
    std::unique_ptr<GameRulesEngine> engine;
};

} // namespace hedtest
