#pragma once

#include "game/Board.hpp"
#include "game/BoardAnimation.hpp"
#include "game/Card.hpp"
#include "game/CardId.hpp"
#include "game/GameEvent.hpp"
#include "game/GameOutcome.hpp"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <vector>

namespace yiv
{
struct FrameTime;
}

class InputController;
class SoundPlayer;

// The rules of a run. Once a frame `update` keeps the infection in step with
// the turns, runs the board's animation and applies its effect when it ends,
// decides the outcome, puts the next card into play and turns the pointer into
// card moves; `dispatchGameEvents` then hands it every queued event. It keeps
// no state of its own: all it decides is written to the board, and the five
// objects it works on belong to the caller and must outlive it.
//
// A broken rule (a state the drop rules exclude) throws std::runtime_error
// naming the operation; an empty slot or main card where one is required
// throws std::bad_optional_access.
class GameRulesEngine
{
public:
    GameRulesEngine(std::vector<GameEvent>& events, SoundPlayer& soundPlayer, Board& board,
                    InputController& input, const sf::Vector2u& resolution);

    GameRulesEngine(const GameRulesEngine&) = delete;
    GameRulesEngine& operator=(const GameRulesEngine&) = delete;

    // The frame step. At most one event enters the queue and at most one
    // animation starts; an ended run is left alone.
    void update(const yiv::FrameTime& frameTime);

    // How the finished run ended; read once the end-of-run animation is over.
    GameOutcome getOutcome() const;

    // A window pixel as a point of the letterboxed 128 x 228 board.
    sf::Vector2f toBoardCoordinates(sf::Vector2f windowPoint) const;

    // Board animations.
    bool advanceAnimation(BoardAnimation& animation, const yiv::FrameTime& frameTime);
    void finishAnimation(BoardAnimation animation);
    void dealNextIncomingCard();
    void endGame(const GameEndAnimation& animation);

    // Drag and drop.
    void dropDraggedCard();
    void takeMainCard();
    void transformMainCard(CardId previous, CardId next);

    // Event handlers, one per kind of GameEvent.
    void handle(const MainCardPickedUpGameEvent& event);
    void handle(const MainCardDroppedOnDiscardGameEvent& event);
    void handle(const MainCardSkippedGameEvent& event);
    void handle(const CardDiscardedGameEvent& event);
    void handle(const InventoryCardDiscardedGameEvent& event);
    void handle(const CardUsedOnHealthbarGameEvent& event);
    void handle(const CardUsedOnMainCardGameEvent& event);
    void handle(const PlayerAttackedGameEvent& event);
    void handle(const PlayerDamagedGameEvent& event);
    void handle(const WeaponFiredGameEvent& event);
    void handle(const MainCardDamagedGameEvent& event);
    void handle(const CardUsedOnAnotherInventoryCardGameEvent& event);
    void handle(const CrimsonHeadRolledGameEvent& event);
    void handle(const MainCardDestroyedGameEvent& event);
    void handle(const ShotLandedGameEvent& event);
    void handle(const CardDrawnGameEvent& event);

    // Puts `incomingCard` into `inventoryCard`: two combinable cards make
    // their combination, ammo reloads a weapon up to 3 rounds. Anything else
    // throws std::runtime_error.
    void combineCards(Card& inventoryCard, const Card& incomingCard);

private:
    // The outcome once the run is decided, nothing while it goes on.
    std::optional<GameOutcome> decideOutcome() const;
    // The slot the main card would go to, and whether it can be taken.
    void updateTakeSlot();
    void followPointer();
    // The one way an animation starts: the board holds one at most, and a
    // second one within a frame is a broken rule.
    void startAnimation(BoardAnimation animation);
    // The sound's length in microseconds.
    std::int64_t playSound(const char* id);
    bool rollCatch(const Card& mainCard);

    std::vector<GameEvent>& events;
    SoundPlayer& soundPlayer;
    Board& board;
    InputController& input;
    const sf::Vector2u& resolution;
};

// Hands every queued event to its handler, those queued meanwhile included (first
// in, first out), then empties the queue. A handler that throws ends the pass
// at once and the queue is not emptied.
void dispatchGameEvents(std::vector<GameEvent>& queue, GameRulesEngine& engine);
