/*
 * Drives a run frame by frame. update advances the single running animation; when it ends,
 * DeferredEffect changes the board or queues a GameEvent. With no animation, update checks for an
 * outcome, draws, recycles the discard pile, or follows the pointer to build and drop drags. Drops
 * mostly become queued events, not direct board changes. startAnimation allows one animation at a
 * time and throws otherwise, so the steps that start one return right after. The board, event
 * queue, sound player and input are held by reference and belong to the caller.
 */
#include "game/GameRulesEngine.hpp"

#include "framework/FrameTime.hpp"
#include "game/CardDatabase.hpp"
#include "game/CardRules.hpp"
#include "game/CardShuffle.hpp"
#include "services/InputController.hpp"
#include "services/SoundPlayer.hpp"
#include "services/VirtualScreenSize.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include <variant>

namespace
{

constexpr const char* drawSound = "wraithdeck_draw.wav";
constexpr const char* errorSound = "error.wav";

// The monster on the main card when the player died, told by its picture.
GameOutcome deathBy(const std::optional<Card>& killer)
{
    if (!killer)
        throw std::runtime_error("GameRulesEngine::getOutcome: the player died with no card in play");
    // Cards carry no id of their own, so the killer is told by its illustration. A card that is no
    // monster throws.
    switch (killer->illustrationIndex)
    {
    case Illustration::Zombie:
        return GameOutcome::KilledByZombie;
    case Illustration::CrimsonHead:
        return GameOutcome::KilledByCrimsonHead;
    case Illustration::Licker:
        return GameOutcome::KilledByLicker;
    case Illustration::Cerberus:
        return GameOutcome::KilledByCerberus;
    case Illustration::Tyrant:
        return GameOutcome::KilledByTyrant;
    default:
        throw std::runtime_error(
            fmt::format("GameRulesEngine::getOutcome: the player died to card {}, which is no monster",
                        killer->illustrationIndex));
    }
}

// Empties the drag however the drop ends, an exception included.
class DragEnd
{
public:
    explicit DragEnd(std::optional<DragState>& drag) : drag(drag) {}
    DragEnd(const DragEnd&) = delete;
    DragEnd& operator=(const DragEnd&) = delete;
    // Runs on every exit from dropDraggedCard, so a drag never outlives its release.
    ~DragEnd() { drag.reset(); }

private:
    std::optional<DragState>& drag;
};

// What the end of each animation does to the board; kinds with no effect
// only show something.
struct DeferredEffect
{
    GameRulesEngine& engine;
    Board& board;
    std::vector<GameEvent>& events;

    // These effects run after board.animation has been cleared, so any of them may start the next
    // animation.
    void operator()(const SkipCardAnimation&)
    {
        board.discardPile.push_back(board.mainCard.value());
        board.mainCard.reset();
    }
    void operator()(const DiscardInventoryCardAnimation& discard)
    {
        board.discardPile.push_back(discard.card);
    }
    void operator()(const RecycleDiscardPileAnimation&)
    {
        // update recycles only when the deck is empty, so the recycled cards become the whole
        // deck. The moved-from list is cleared so that it is surely empty.
        board.deck = std::move(board.incomingCards);
        board.incomingCards.clear();
    }
    void operator()(const UnlockAnimation& unlock)
    {
        if (!board.scenarioBuilder)
            throw std::runtime_error("GameRulesEngine::finishAnimation: a lock was opened on a board with no "
                                     "scenario");
        // The lock card is reset without reaching the discard pile, then the cards behind the lock
        // start dealing one at a time.
        board.incomingCards = board.scenarioBuilder->buildUnlockedCards(unlock.pairingTag);
        board.mainCard.reset();
        engine.dealNextIncomingCard();
    }
    void operator()(const MonsterAttackAnimation& attack)
    {
        events.push_back(PlayerDamagedGameEvent{attack.skipAfterwards});
    }
    void operator()(const ProjectileAnimation& shot)
    {
        events.push_back(ShotLandedGameEvent{shot.damage, shot.slot});
    }
    void operator()(const ShotImpactAnimation& impact)
    {
        events.push_back(MainCardDamagedGameEvent{impact.damage, impact.slot});
    }
    void operator()(const DealCardAnimation&)
    {
        if (board.incomingCards.empty())
            throw std::runtime_error(
                "GameRulesEngine::finishAnimation: a card was dealt from no incoming cards");
        // Moves the front incoming card to the back of the deck, then starts the next deal. Cards
        // keep arriving one animation at a time until incomingCards is empty.
        board.deck.splice(board.deck.end(), board.incomingCards, board.incomingCards.begin());
        engine.dealNextIncomingCard();
    }
    void operator()(const PickUpCardAnimation& pickUp)
    {
        events.push_back(MainCardPickedUpGameEvent{pickUp.slot});
    }
    void operator()(const DestroyMainCardAnimation&) { board.mainCard.reset(); }
    void operator()(const HealAnimation& heal)
    {
        // The heal applies the delta worked out when the card was used. An infection of -1 is read
        // by decideOutcome as a cured run.
        board.lives += heal.livesDelta;
        if (heal.curesInfection)
            board.infection = -1;
    }
    // Handled at once rather than queued, so the main card is in place without waiting for the
    // event queue.
    void operator()(const DrawCardAnimation&) { engine.handle(CardDrawnGameEvent{}); }
    void operator()(const GameEndAnimation& end) { engine.endGame(end); }
    // The rest only show something.
    void operator()(const auto&) {}
};

} // namespace

GameRulesEngine::GameRulesEngine(std::vector<GameEvent>& events, SoundPlayer& soundPlayer, Board& board,
                                 InputController& input, const sf::Vector2u& resolution)
    : events(events), soundPlayer(soundPlayer), board(board), input(input), resolution(resolution)
{
}

void GameRulesEngine::update(const yiv::FrameTime& frameTime)
{
    if (board.gameEnded)
        return;

    // A cured infection stays cured, and a lost run keeps its last gauge; any
    // animation, the end-of-run fade included, shows the turns.
    const std::int32_t turns = board.statistics.turnsTaken;
    // Copies the turns while an animation runs, or while the run is live and uncured. During a
    // curing heal, advanceAnimation overwrites this value right after.
    if (board.animation || (board.infection >= 0 && board.lives > 0 && turns < board.turnLimit))
        board.infection = turns;

    if (board.animation)
    {
        if (advanceAnimation(*board.animation, frameTime))
        {
            // Moved out and cleared before its effect runs, because the effect may start another
            // animation and startAnimation refuses while one is set.
            BoardAnimation finished = std::move(*board.animation);
            board.animation.reset();
            finishAnimation(std::move(finished));
        }
        return;
    }

    // Checked only while no animation runs, so a killing attack plays out before the end fade
    // begins.
    if (const std::optional<GameOutcome> outcome = decideOutcome())
    {
        startAnimation(GameEndAnimation{.survived = *outcome == GameOutcome::Survived});
        return;
    }

    if (board.mainCard)
    {
        updateTakeSlot();
    }
    else if (!board.deck.empty())
    {
        playSound(drawSound);
        startAnimation(DrawCardAnimation{});
        return;
    }
    else if (!board.discardPile.empty())
    {
        // Not shuffled: the card discarded first comes back first.
        startAnimation(RecycleDiscardPileAnimation{});
        // The cards are handed to the deck when the recycle animation ends. The pile empties now,
        // so no card sits in both lists.
        board.incomingCards = board.discardPile;
        board.discardPile.clear();
        return;
    }
    else
    {
        // With no card anywhere nothing can be taken, but the pointer is still followed, so moves
        // within the inventory stay possible.
        board.takeSlot.reset();
        board.canTakeMainCard = false;
    }

    followPointer();
}

std::optional<GameOutcome> GameRulesEngine::decideOutcome() const
{
    // A cure outranks everything, and running out of turns outranks death. For example, 0 lives at
    // turn 35 of 35 reads as Infected, not killed.
    if (board.infection < 0)
        return GameOutcome::Survived;
    const bool turnsRunOut = board.statistics.turnsTaken >= board.turnLimit;
    if (board.lives <= 0)
        return turnsRunOut ? GameOutcome::Infected : deathBy(board.mainCard);
    if (turnsRunOut)
        return GameOutcome::Infected;
    return std::nullopt;
}

// Never empty, unlike decideOutcome. With no cure and turns left it blames the main card and
// throws as deathBy does.
GameOutcome GameRulesEngine::getOutcome() const
{
    if (board.infection < 0)
        return GameOutcome::Survived;
    if (board.statistics.turnsTaken >= board.turnLimit)
        return GameOutcome::Infected;
    return deathBy(board.mainCard);
}

void GameRulesEngine::updateTakeSlot()
{
    const Card& mainCard = *board.mainCard;
    // An empty slot is preferred. The second loop runs only when every slot is filled, so its
    // dereference always has a card.
    board.takeSlot.reset();
    for (std::size_t slot = 0; slot < board.inventory.size() && !board.takeSlot; ++slot)
        if (!board.inventory[slot])
            board.takeSlot = slot;
    for (std::size_t slot = 0; slot < board.inventory.size() && !board.takeSlot; ++slot)
        if (canCombineCards(*board.inventory[slot], mainCard))
            board.takeSlot = slot;
    // A container can be taken even with a full inventory, because taking it shows choices and
    // uses no slot.
    board.canTakeMainCard = (hasType(mainCard, CardTypeFlag::Pickable) && board.takeSlot) ||
                            hasAbility(mainCard, CardAbilityFlag::Container);
}

void GameRulesEngine::followPointer()
{
    const sf::Vector2f pointer = input.getTouchStickOffset();

    if (board.choices)
    {
        // A choice is taken as soon as it is touched; nothing is dragged
        // while they are shown.
        const sf::Vector2f point = toBoardCoordinates(pointer);
        for (std::size_t k = 0; k < board.choiceAreas.size(); ++k)
        {
            if (board.choiceAreas[k].contains(point))
            {
                const CardId chosen = (*board.choices)[k];
                board.choices.reset();
                // Every container flips from the crate's face.
                transformMainCard(CardId::Crate, chosen);
                break;
            }
        }
        return;
    }

    // The touch controls report exactly (0, 0) once the pointer is up.
    if (pointer.x == 0.f && pointer.y == 0.f)
    {
        // Releasing the pointer ends any drag in progress through a drop.
        if (board.drag)
            dropDraggedCard();
        return;
    }

    const sf::Vector2f point = toBoardCoordinates(pointer);
    if (board.drag)
    {
        // An existing drag only follows the pointer; what it grabbed was fixed when it began.
        board.drag->position = point;
        return;
    }

    DragState drag;
    drag.position = point;
    drag.grabPosition = point;
    for (std::size_t slot = 0; slot < board.inventory.size(); ++slot)
    {
        if (board.inventory[slot] && board.inventorySlotAreas[slot].contains(point))
        {
            drag.slot = slot;
            break;
        }
    }
    // If the slot and main card areas overlap, a drag can name both, and dropDraggedCard then
    // treats it as a main-card drag.
    drag.fromMainCard = board.mainCard.has_value() && board.mainCardArea.contains(point);
    board.drag = drag;
}

sf::Vector2f GameRulesEngine::toBoardCoordinates(sf::Vector2f windowPoint) const
{
    return fitVirtualScreen(resolution).toLogical(windowPoint);
}

void GameRulesEngine::dropDraggedCard()
{
    if (!board.drag)
        return;
    const DragEnd dragEnd(board.drag);
    // Copied because DragEnd resets board.drag on return.
    const DragState drag = *board.drag;
    const sf::Vector2f point = drag.position;

    if (drag.fromMainCard)
    {
        // The discard area is tested first: the edge it shares with the
        // inventory counts as a skip.
        if (board.discardArea.contains(point))
            events.push_back(MainCardDroppedOnDiscardGameEvent{});
        else if (board.inventoryArea.contains(point))
            takeMainCard();
        else
            startAnimation(ReturnCardAnimation{.position = point});
        return;
    }

    // A drag that began on no card moves nothing.
    if (!drag.slot)
        return;
    const std::size_t source = *drag.slot;

    if (board.mainCardArea.contains(point))
    {
        // With the deck and the discard pile both used up there is no card
        // to use it on: a refused move, with nothing to animate.
        if (board.mainCard)
            events.push_back(CardUsedOnMainCardGameEvent{source});
        else
            playSound(errorSound);
    }
    else if (board.healthBarArea.contains(point))
    {
        events.push_back(CardUsedOnHealthbarGameEvent{source});
    }
    else if (board.discardArea.contains(point))
    {
        events.push_back(InventoryCardDiscardedGameEvent{source, point});
    }
    else
    {
        // Combining is checked here, so only moves canCombineCards accepts are queued and the
        // handler's throw for undefined mixes is not reached from here.
        for (std::size_t target = 0; target < board.inventory.size(); ++target)
        {
            if (target == source || !board.inventory[target] ||
                !board.inventorySlotAreas[target].contains(point))
                continue;
            if (canCombineCards(*board.inventory[target], board.inventory[source].value()))
                events.push_back(CardUsedOnAnotherInventoryCardGameEvent{source, target});
            else
                playSound(errorSound);
            break;
        }
    }
}

void GameRulesEngine::takeMainCard()
{
    const sf::Vector2f point = board.drag.value().position;
    const Card& mainCard = board.mainCard.value();

    // A refused take returns the card to where it was released.
    if (!board.canTakeMainCard)
    {
        playSound(errorSound);
        startAnimation(ReturnCardAnimation{.position = point});
    }
    else if (hasAbility(mainCard, CardAbilityFlag::Container))
    {
        // The container stays in play until one of its choices is touched.
        board.choices = rollContainerContents(mainCard.illustrationIndex);
        playSound(mainCard.sound);
    }
    else
    {
        // takeSlot is set here: canTakeMainCard holds and the card is no container, so the
        // Pickable clause of updateTakeSlot required a slot.
        startAnimation(PickUpCardAnimation{.slot = board.takeSlot.value(), .position = point});
    }
}

void GameRulesEngine::transformMainCard(CardId previous, CardId next)
{
    // The animation keeps the card it flips from, while the board holds the new card from the
    // start of the flip.
    startAnimation(TransformMainCardAnimation{.previousCardId = previous});
    board.mainCard = getCardById(next);
}

bool GameRulesEngine::advanceAnimation(BoardAnimation& animation, const yiv::FrameTime& frameTime)
{
    AnimationTimer& timer = getTimer(animation);
    // The timer reports whether it has finished; its progress drives the lerp below.
    const bool finished = timer.advance(frameTime.elapsed.asMicroseconds());

    // The vaccine drains the gauge over the animation, overriding the turns
    // the frame step has just shown.
    if (const auto* heal = std::get_if<HealAnimation>(&animation); heal && heal->curesInfection)
        board.infection = static_cast<std::int32_t>(std::lerp(static_cast<double>(heal->infectionAtStart),
                                                              -1.0, static_cast<double>(timer.progress)));
    return finished;
}

void GameRulesEngine::finishAnimation(BoardAnimation animation)
{
    std::visit(DeferredEffect{*this, board, events}, animation);
}

void GameRulesEngine::dealNextIncomingCard()
{
    // An empty list ends the dealing chain that DealCardAnimation keeps restarting.
    if (board.incomingCards.empty())
        return;
    playSound(drawSound);
    startAnimation(DealCardAnimation{});
}

void GameRulesEngine::endGame(const GameEndAnimation& animation)
{
    // Once set, update returns at its first check, which freezes the board.
    board.gameEnded = true;
    // The fade showed the turns; a won run must read as cured afterwards.
    if (animation.survived)
        board.infection = -1;
}

void GameRulesEngine::startAnimation(BoardAnimation animation)
{
    // Refuses a second animation rather than replacing the running one. The message names both
    // variant indices.
    if (board.animation)
        throw std::runtime_error(fmt::format("GameRulesEngine: animation {} started while animation {} runs",
                                             animation.index(), board.animation->index()));
    board.animation = std::move(animation);
}

std::int64_t GameRulesEngine::playSound(const char* id)
{
    // The sound's length in microseconds, which callers use as animation durations.
    return soundPlayer.playSound(id).asMicroseconds();
}
