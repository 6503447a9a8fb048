#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <optional>

// A drag in progress on the board, in board units. A drag is recorded
// wherever the pointer goes down; one that began on neither an inventory card
// nor the main card moves nothing when released.
struct DragState
{
    // The filled inventory slot the drag began on, if any.
    std::optional<std::size_t> slot;
    bool fromMainCard = false;
    sf::Vector2f position;
    sf::Vector2f grabPosition;

    bool operator==(const DragState&) const = default;
};
