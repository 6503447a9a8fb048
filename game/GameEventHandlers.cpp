// The event handlers of GameRulesEngine and the dispatch pass that feeds them.

#include "game/BalancedRoll.hpp"
#include "game/CardDatabase.hpp"
#include "game/GameRulesEngine.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace
{

constexpr const char* errorSound = "error.wav";
constexpr const char* launcherSound = "wraith_decks_launcher.wav";
// Same ceiling as the reload check in the rules. A reload clamps to it; a kill reward below does
// not.
constexpr std::int32_t fullMagazine = 3;

} // namespace

// Each event goes to the matching GameRulesEngine::handle overload, so every alternative of
// GameEvent needs one for this to compile.
void dispatchGameEvents(std::vector<GameEvent>& queue, GameRulesEngine& engine)
{
    // By index and on a copy: a handler may append, which can move the
    // queue's storage, and what it appends is handled in this same pass.
    for (std::size_t index = 0; index < queue.size(); ++index)
    {
        const GameEvent event = queue[index];
        std::visit([&engine](const auto& alternative) { engine.handle(alternative); }, event);
    }
    // Cleared only after the loop, so events appended during the pass are handled first. A handler
    // that throws leaves the queue uncleared.
    queue.clear();
}

void GameRulesEngine::handle(const MainCardPickedUpGameEvent& event)
{
    // A pick-up costs one turn whether it fills an empty slot or combines.
    ++board.statistics.turnsTaken;
    // Copied because the main card is reset below. Throws std::bad_optional_access when there is
    // no main card, and at() throws for a slot out of range.
    const Card incoming = board.mainCard.value();
    std::optional<Card>& slot = board.inventory.at(event.slot);
    // An occupied slot means the take slot was one canCombineCards accepted. combineCards throws
    // if neither the combine rule nor the reload rule fits.
    if (slot)
        combineCards(*slot, incoming);
    else
        slot = incoming;
    board.mainCard.reset();
}

void GameRulesEngine::handle(const MainCardDroppedOnDiscardGameEvent&)
{
    const Card& mainCard = board.mainCard.value();
    // Rolled for every card, so skipping an item moves a counter too.
    const bool caught = rollCatch(mainCard);
    // Only a monster the roll catches attacks. Any other card, or a monster that lets the player
    // go, is skipped. skipAfterwards makes the damage step skip it if the player survives.
    if (hasType(mainCard, CardTypeFlag::Monster) && caught)
        events.push_back(PlayerAttackedGameEvent{.skipAfterwards = true});
    else
        events.push_back(MainCardSkippedGameEvent{});
}

// Picks one balance counter by the first condition that matches: a dodge-boosting inventory card
// outranks the main card's Blind, and Blind outranks Vigilant. Each case advances only its own
// counter in board.rollBalances.
bool GameRulesEngine::rollCatch(const Card& mainCard)
{
    RollBalances& balances = board.rollBalances;
    const bool dodgeBoosted =
        std::ranges::any_of(board.inventory, [](const std::optional<Card>& card)
                            { return card && hasAbility(*card, CardAbilityFlag::BoostsDodge); });
    // For example, a Vigilant monster met while holding a dodge-boosting card uses
    // catchBoostsDodge and leaves catchVigilant untouched.
    if (dodgeBoosted)
        return balancedRoll(4, 3, balances.catchBoostsDodge);
    if (hasAbility(mainCard, CardAbilityFlag::Blind))
        return balancedRoll(3, 2, balances.catchBlind);
    if (hasAbility(mainCard, CardAbilityFlag::Vigilant))
        return balancedRoll(3, 1, balances.catchVigilant);
    return balancedRoll(2, 1, balances.catchPlain);
}

void GameRulesEngine::handle(const MainCardSkippedGameEvent&)
{
    // The skipped card reaches the discard pile only when SkipCardAnimation ends.
    ++board.statistics.turnsTaken;
    startAnimation(SkipCardAnimation{.position = board.mainCardArea.position});
    playSound("wraithdeck_skip.wav");
}

void GameRulesEngine::handle(const CardDiscardedGameEvent& event)
{
    board.discardPile.push_back(event.card);
}

void GameRulesEngine::handle(const InventoryCardDiscardedGameEvent& event)
{
    std::optional<Card>& slot = board.inventory.at(event.slot);
    const Card card = slot.value();
    // The slot empties at once, but the card reaches the discard pile only when the animation
    // ends, carried inside the animation.
    slot.reset();
    startAnimation(DiscardInventoryCardAnimation{.position = event.position, .card = card});
}

void GameRulesEngine::handle(const CardUsedOnHealthbarGameEvent& event)
{
    std::optional<Card>& slot = board.inventory.at(event.slot);
    const Card card = slot.value();
    // A card that cannot heal is refused with only a sound, and the slot keeps it.
    if (!hasType(card, CardTypeFlag::Healing))
    {
        playSound(errorSound);
        return;
    }

    // The maximum is raised before the clamp, so the same card can fill the new life.
    if (hasAbility(card, CardAbilityFlag::RaisesMaxHealth))
        ++board.maxLives;
    // The change that keeps lives within 0..maxLives. For example, 2 of 3 lives plus a card of
    // power 2 gives clamp(4, 0, 3) - 2 = 1. Lives change only when the heal animation ends.
    const std::int32_t livesDelta = std::clamp(board.lives + card.power, 0, board.maxLives) - board.lives;
    playSound("heal.wav");
    startAnimation(HealAnimation{.livesDelta = livesDelta,
                                 .curesInfection = hasAbility(card, CardAbilityFlag::CuresInfection),
                                 .infectionAtStart = board.infection});
    slot.reset();
}

void GameRulesEngine::handle(const CardUsedOnMainCardGameEvent& event)
{
    std::optional<Card>& slot = board.inventory.at(event.slot);
    const Card used = slot.value();
    if (!board.mainCard)
    {
        // Nothing left to use it on (the drop refuses this before it is queued).
        playSound(errorSound);
        return;
    }
    const Card target = *board.mainCard;

    // Remembered so that a refused move can show the out-of-ammo animation instead of the generic
    // one.
    bool emptyWeaponOnMonster = false;
    if (hasType(used, CardTypeFlag::Weapon) && hasType(target, CardTypeFlag::Monster))
    {
        if (used.ammo > 0)
        {
            // The weapon stays in its slot. WeaponFiredGameEvent resolves the shot later in this
            // same dispatch pass.
            events.push_back(WeaponFiredGameEvent{event.slot});
            ++board.statistics.turnsTaken;
            return;
        }
        emptyWeaponOnMonster = true;
    }

    if (hasType(used, CardTypeFlag::KeyItem) && hasType(target, CardTypeFlag::Lock) &&
        used.pairingTag == target.pairingTag)
    {
        // The key is used up in every lock case.
        slot.reset();
        const std::int32_t tag = used.pairingTag;
        // The two-slot door and the three boxes turn into another card; every
        // other lock opens and deals what lies behind it.
        if (tag == PairingTag::SunMoonDoor && target.illustrationIndex == Illustration::SunMoonDoorTwoSlots)
            transformMainCard(CardId::SunMoonDoorTwoSlots, CardId::SunMoonDoorOneSlot);
        else if (tag == PairingTag::RedJewelBox)
            transformMainCard(CardId::RedJewelBox, CardId::RocketLauncher);
        else if (tag == PairingTag::YellowJewelBox)
            transformMainCard(CardId::YellowJewelBox, CardId::MoonCrestRight);
        else
        {
            // The lock's own sound plays only for these two cases, not for the door and boxes
            // above.
            playSound(target.sound);
            if (tag == PairingTag::WeaponBox)
                transformMainCard(CardId::LockedWeaponBox, CardId::WeaponBox);
            else
                startAnimation(UnlockAnimation{.pairingTag = tag});
        }
        // An opened or transformed lock costs one turn. The refused uses below cost none.
        ++board.statistics.turnsTaken;
        return;
    }

    playSound(errorSound);
    if (emptyWeaponOnMonster)
        startAnimation(OutOfAmmoAnimation{});
    else
        startAnimation(InvalidMoveAnimation{});
}

void GameRulesEngine::handle(const PlayerAttackedGameEvent& event)
{
    // The damage itself waits for PlayerDamagedGameEvent, which is queued when this animation
    // ends.
    startAnimation(MonsterAttackAnimation{.skipAfterwards = event.skipAfterwards});
    playSound(board.mainCard.value().sound);
}

void GameRulesEngine::handle(const PlayerDamagedGameEvent& event)
{
    const std::int32_t power = board.mainCard.value().power;
    // Lives may drop below zero, and decideOutcome reads any value at or below 0 as death.
    // damageTaken counts the full power, even past zero.
    board.lives -= power;
    board.statistics.damageTaken += power;
    // A player who got away alive leaves the monster behind.
    if (board.lives > 0 && event.skipAfterwards)
        events.push_back(MainCardSkippedGameEvent{});
}

void GameRulesEngine::handle(const WeaponFiredGameEvent& event)
{
    Card& weapon = board.inventory.at(event.slot).value();
    const Card& target = board.mainCard.value();

    const bool launcher = weapon.illustrationIndex == Illustration::RocketLauncher;
    // The launcher's projectile lasts as long as its sound. Every other weapon uses
    // instantProjectileDuration.
    const std::int64_t projectileDuration = launcher ? playSound(launcherSound) : instantProjectileDuration;
    // The round is spent and the shot counted before the evasion check, so a miss still costs a
    // round.
    --weapon.ammo;
    ++board.statistics.shotsFired;

    // Needs an Evasive target, a weapon without NegatesEvasion and a false roll. The && operators
    // skip the roll, and leave its counter untouched, unless the first two hold.
    const bool evaded = hasAbility(target, CardAbilityFlag::Evasive) &&
                        !hasAbility(weapon, CardAbilityFlag::NegatesEvasion) &&
                        !balancedRoll(2, 1, board.rollBalances.shotEvasion);
    if (evaded)
    {
        // The launcher's own sound has already gone off.
        if (!launcher)
            playSound(weapon.sound);
        startAnimation(ShotMissedAnimation{.timer = {.duration = shotMissedDuration(projectileDuration)}});
        return;
    }

    // Adds 1 when the roll comes out false, so a weapon of power 2 deals 3. The damage lands only
    // after the projectile and impact animations.
    const std::int32_t extra = hasAbility(weapon, CardAbilityFlag::ExtraDamageChance) &&
                                       !balancedRoll(3, 1, board.rollBalances.extraDamage)
                                   ? 1
                                   : 0;
    startAnimation(ProjectileAnimation{
        .timer = {.duration = projectileDuration}, .damage = weapon.power + extra, .slot = event.slot});
}

void GameRulesEngine::handle(const MainCardDamagedGameEvent& event)
{
    Card& target = board.mainCard.value();
    // Subtracted from the main card's own record, so a surviving monster keeps its reduced power
    // for later shots.
    target.power -= event.damage;
    if (target.power <= 0)
    {
        // The card leaves play when DestroyMainCardAnimation ends; it is not put on the discard
        // pile.
        events.push_back(MainCardDestroyedGameEvent{});
        ++board.statistics.enemiesRouted;
        // Unlike a reload, a kill may carry the weapon past a full magazine.
        if (Card& weapon = board.inventory.at(event.slot).value();
            hasAbility(weapon, CardAbilityFlag::AmmoOnKill))
            ++weapon.ammo;
    }
    else if (hasAbility(target, CardAbilityFlag::Retaliate))
    {
        // A surviving Retaliate monster strikes back. skipAfterwards is false, so it stays as the
        // main card.
        events.push_back(PlayerAttackedGameEvent{.skipAfterwards = false});
    }
}

void GameRulesEngine::handle(const CardUsedOnAnotherInventoryCardGameEvent& event)
{
    std::optional<Card>& source = board.inventory.at(event.sourceSlot);
    std::optional<Card>& target = board.inventory.at(event.targetSlot);
    if (!source || !target)
        throw std::runtime_error(
            "CardUsedOnAnotherInventoryCardGameEvent: One of the two inventory slots is empty");
    // Combining a card with itself would consume it.
    if (event.sourceSlot == event.targetSlot)
        throw std::runtime_error(
            fmt::format("CardUsedOnAnotherInventoryCardGameEvent: slot {} used on itself", event.sourceSlot));
    // The result replaces the target card, which getCombinationResult takes first as the card
    // already in the inventory. Only then is the source slot emptied.
    combineCards(*target, *source);
    source.reset();
}

void GameRulesEngine::handle(const CrimsonHeadRolledGameEvent&)
{
    // It comes back when the discard pile is recycled.
    if (!balancedRoll(3, 1, board.rollBalances.crimsonHead))
        board.discardPile.push_back(getCardById(CardId::CrimsonHead));
}

void GameRulesEngine::handle(const MainCardDestroyedGameEvent&)
{
    // Read here, before DestroyMainCardAnimation resets the main card.
    if (hasAbility(board.mainCard.value(), CardAbilityFlag::SpawnsCrimsonHead))
        events.push_back(CrimsonHeadRolledGameEvent{});
    startAnimation(DestroyMainCardAnimation{});
    playSound("wraithdecks_paper_crumple.wav");
}

void GameRulesEngine::handle(const ShotLandedGameEvent& event)
{
    const Card& weapon = board.inventory.at(event.slot).value();
    // The impact lasts as long as the weapon's sound, as shotImpactDuration derives it.
    const std::int64_t soundLength = playSound(weapon.sound);
    startAnimation(ShotImpactAnimation{.timer = {.duration = shotImpactDuration(soundLength)},
                                       .damage = event.damage,
                                       .slot = event.slot,
                                       .effectFrame = shotImpactEffectFrame(weapon.illustrationIndex)});
}

void GameRulesEngine::handle(const CardDrawnGameEvent&)
{
    if (board.deck.empty())
        throw std::runtime_error("GameRulesEngine: a card was drawn from an empty deck");
    // The deck's front card becomes the main card and leaves the deck.
    board.mainCard = board.deck.front();
    board.deck.pop_front();
}

void GameRulesEngine::combineCards(Card& inventoryCard, const Card& incomingCard)
{
    // When both cards are Combinable, the tag rule wins over the reload rule. Tags are not
    // compared here.
    if (hasAbility(inventoryCard, CardAbilityFlag::Combinable) &&
        hasAbility(incomingCard, CardAbilityFlag::Combinable))
    {
        const std::int64_t soundLength = playSound(incomingCard.sound);
        startAnimation(CombineCardsAnimation{.timer = {.duration = soundLength}});
        // getCombinationResult throws std::runtime_error for unequal tags, after the sound and
        // animation have already started.
        inventoryCard = getCombinationResult(inventoryCard, incomingCard);
    }
    else if (hasType(inventoryCard, CardTypeFlag::Weapon) && hasType(incomingCard, CardTypeFlag::Ammo))
    {
        const std::int64_t soundLength = playSound("shotgun_reload.wav");
        startAnimation(CombineCardsAnimation{.timer = {.duration = soundLength}});
        // Rounds add up and clamp at 3. For example, 2 rounds plus an ammo card carrying 2 gives
        // 3, and the extra round is lost.
        inventoryCard.ammo = std::clamp(inventoryCard.ammo + incomingCard.ammo, 0, fullMagazine);
    }
    else
    {
        throw std::runtime_error(
            fmt::format("GameRulesEngine::combineCards: Trying to mix incoming card {} with "
                        "inventory card {} - operation not defined",
                        incomingCard.illustrationIndex, inventoryCard.illustrationIndex));
    }
}
