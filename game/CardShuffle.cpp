/*
 * Random deck shuffles and container draws, each offered in two forms. One takes the caller's
 * engine. The other seeds a fresh engine and forwards to the first.
 */
#include "game/CardShuffle.hpp"

#include "game/CardDatabase.hpp"

#include <algorithm>

std::mt19937 makeShuffleEngine()
{
    std::random_device device;
    return std::mt19937(device());
}

void shuffleCards(std::vector<Card>& room, std::mt19937& engine)
{
    std::shuffle(room.begin(), room.end(), engine);
}

void shuffleCards(std::vector<Card>& room)
{
    std::mt19937 engine = makeShuffleEngine();
    shuffleCards(room, engine);
}

std::array<CardId, 3> rollContainerContents(std::int32_t illustrationIndex, std::mt19937& engine)
{
    // The weapon box's contents are fixed, and this branch draws nothing from the engine.
    if (illustrationIndex == Illustration::WeaponBox)
        return {CardId::PistolParts, CardId::Shotgun, CardId::Crossbow};

    // Three of six shuffled entries: each position is ammo or red herb with 2 chances in 6, and
    // one result may hold two of either.
    std::array<CardId, 6> supplies{CardId::Ammo,    CardId::Ammo,          CardId::RedHerb,
                                   CardId::RedHerb, CardId::FirstAidSpray, CardId::GreenHerb};
    std::shuffle(supplies.begin(), supplies.end(), engine);
    return {supplies[0], supplies[1], supplies[2]};
}

std::array<CardId, 3> rollContainerContents(std::int32_t illustrationIndex)
{
    std::mt19937 engine = makeShuffleEngine();
    return rollContainerContents(illustrationIndex, engine);
}
