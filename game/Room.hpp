#pragma once

#include "game/Card.hpp"
#include "game/CardId.hpp"

#include <initializer_list>
#include <list>
#include <vector>

// The building blocks of the scenario recipes. A room is a group of cards that
// is either dealt in its written order or shuffled within itself; a deck is
// its rooms joined in order, so a later room always comes after an earlier one.
using Room = std::vector<Card>;

Room fixedRoom(std::initializer_list<CardId> ids);
Room shuffledRoom(std::initializer_list<CardId> ids);

std::list<Card> joinRooms(std::initializer_list<Room> rooms);
