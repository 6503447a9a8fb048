/*
 * Packs blocks first-fit into a guillotine-split free list. The list starts as one rectangle
 * covering the whole area. findFit scans it front to back, and placeAt removes the chosen
 * rectangle and appends up to two leftovers at the back. Older free rectangles are therefore
 * always tried before newer ones.
 */
#include "framework/RectPacker.hpp"

#include <cstdint>
#include <limits>

namespace yiv
{

namespace
{

int clampToInt(unsigned value)
{
    // Sizes beyond the int range are capped at its maximum, so the starting rectangle can always
    // be stored.
    return static_cast<int>(std::min<unsigned>(value, std::numeric_limits<int>::max()));
}

} // namespace

RectPacker::RectPacker(sf::Vector2u area)
    : freeRects{sf::IntRect(0, 0, clampToInt(area.x), clampToInt(area.y))}
{
}

std::optional<std::size_t> RectPacker::findFit(sf::Vector2u block) const
{
    for (std::size_t index = 0; index < freeRects.size(); ++index)
    {
        const sf::IntRect& rect = freeRects[index];
        // Widening to 64 bits lets an unsigned block size above INT_MAX compare correctly against
        // an int width instead of wrapping.
        if (std::int64_t{rect.width} >= block.x && std::int64_t{rect.height} >= block.y)
            return index;
    }
    return std::nullopt;
}

sf::Vector2i RectPacker::placeAt(std::size_t index, sf::Vector2u block)
{
    // The rectangle is copied, because the erase below would leave a reference dangling.
    const sf::IntRect chosen = freeRects.at(index);
    // findFit has made sure the block is no larger than the rectangle, so both
    // sizes fit in int.
    const int width = static_cast<int>(block.x);
    const int height = static_cast<int>(block.y);
    freeRects.erase(freeRects.begin() + static_cast<std::ptrdiff_t>(index));
    // Example: a 30x20 block in a free rectangle at (0,0) of size 100x50 appends (30,0,70,20)
    // beside it and then (0,20,100,30) under it. A block of zero height adds no side piece.
    if (width < chosen.width && height > 0)
        freeRects.emplace_back(chosen.left + width, chosen.top, chosen.width - width, height);
    if (height < chosen.height && chosen.width > 0)
        freeRects.emplace_back(chosen.left, chosen.top + height, chosen.width, chosen.height - height);
    return {chosen.left, chosen.top};
}

std::optional<sf::Vector2i> RectPacker::place(sf::Vector2u block)
{
    const std::optional<std::size_t> index = findFit(block);
    if (!index)
        return std::nullopt;
    return placeAt(*index, block);
}

} // namespace yiv
