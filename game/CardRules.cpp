/*
 * Pure rule checks on card records, asked before a move is queued. Each checks a pair of type or
 * ability flags first and compares pairing tags only where the rule needs them. The optional
 * overload accepts the main card area as it is stored.
 */
#include "game/CardRules.hpp"

namespace
{

// The reload ceiling: a weapon already holding 3 rounds refuses ammo here, which matches the clamp
// the engine applies when it reloads.
constexpr std::int32_t fullMagazine = 3;

} // namespace

bool canCombineCards(const Card& target, const Card& incoming)
{
    // Tested before the tag rule, so ammo can reload a weapon whatever their pairing tags are.
    if (hasType(target, CardTypeFlag::Weapon) && hasType(incoming, CardTypeFlag::Ammo) &&
        target.ammo < fullMagazine)
        return true;
    return hasAbility(target, CardAbilityFlag::Combinable) &&
           hasAbility(incoming, CardAbilityFlag::Combinable) && target.pairingTag == incoming.pairingTag;
}

bool canUseCardOn(const Card& card, const Card& target)
{
    if (hasType(target, CardTypeFlag::Monster) && hasType(card, CardTypeFlag::Weapon) && card.ammo > 0)
        return true;
    return hasType(target, CardTypeFlag::Lock) && hasType(card, CardTypeFlag::KeyItem) &&
           card.pairingTag == target.pairingTag;
}

bool canUseCardOn(const Card& card, const std::optional<Card>& target)
{
    return target.has_value() && canUseCardOn(card, *target);
}
