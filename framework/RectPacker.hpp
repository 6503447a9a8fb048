#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace yiv
{

// Places blocks into a fixed area by first fit over a list of free rectangles,
// splitting the chosen one guillotine-style. Blocks are never moved or freed.
class RectPacker
{
public:
    explicit RectPacker(sf::Vector2u area);

    // The index of the first free rectangle, front to back, that holds the
    // block; nothing when none does.
    std::optional<std::size_t> findFit(sf::Vector2u block) const;

    // Puts the block at the corner of the free rectangle at `index` (which must
    // hold it) and returns that corner. The rectangle leaves the list; what is
    // left beside the block (as high as the block) and under it (as wide as the
    // rectangle) is appended in that order, unless empty.
    sf::Vector2i placeAt(std::size_t index, sf::Vector2u block);

    // findFit and placeAt in one.
    std::optional<sf::Vector2i> place(sf::Vector2u block);

    const std::vector<sf::IntRect>& getFreeRects() const { return freeRects; }

private:
    std::vector<sf::IntRect> freeRects;
};

} // namespace yiv
