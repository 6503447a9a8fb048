/*
 * Turns lists of card ids into rooms by fetching each card from the card database in written
 * order, optionally shuffling that room alone, and concatenates rooms into one deck list.
 */
#include "game/Room.hpp"

#include "game/CardDatabase.hpp"
#include "game/CardShuffle.hpp"

Room fixedRoom(std::initializer_list<CardId> ids)
{
    Room room;
    room.reserve(ids.size());
    for (const CardId id : ids)
        room.push_back(getCardById(id));
    return room;
}

Room shuffledRoom(std::initializer_list<CardId> ids)
{
    Room room = fixedRoom(ids);
    shuffleCards(room);
    return room;
}

std::list<Card> joinRooms(std::initializer_list<Room> rooms)
{
    std::list<Card> cards;
    for (const Room& room : rooms)
        cards.insert(cards.end(), room.begin(), room.end());
    return cards;
}
