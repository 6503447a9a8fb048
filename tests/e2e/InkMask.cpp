/*
 * Reduces a region of a screenshot to a yes/no mask of the pixels that stand out from a given
 * background, cropped to their bounding box, and scores two such masks by intersection over union.
 * inkWithin makes two passes over the area, one to find the strongest contrast and one to bound
 * and record the ink; likeness tries the nine one-pixel shifts and keeps the best score.
 */
#include "InkMask.hpp"

#include <algorithm>
#include <cstdlib>

namespace e2e
{

namespace
{

int distance(sf::Color a, sf::Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

InkMask inkWithin(const sf::Image& picture, const sf::IntRect& area, sf::Color background)
{
    const auto pixel = [&](int x, int y)
    {
        return picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    };
    // The threshold is relative: a pixel counts as ink when its distance exceeds half the
    // strongest. With a strongest distance of 300, a pixel at 150 is not ink and one at 151 is.
    int strongest = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            strongest = std::max(strongest, distance(pixel(x, y), background));
    // A uniform area has no ink, which gives an empty mask.
    if (strongest == 0)
        return {};
    const auto isInk = [&](int x, int y)
    {
        return 2 * distance(pixel(x, y), background) > strongest;
    };

    // The box starts inverted and shrinks to the ink; the strongest pixel always passes isInk, so
    // at least one pixel widens it.
    sf::Vector2i low(area.left + area.width, area.top + area.height);
    sf::Vector2i high(area.left, area.top);
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (isInk(x, y))
            {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
            }

    InkMask mask;
    mask.size = high - low;
    mask.ink.reserve(static_cast<std::size_t>(mask.size.x * mask.size.y));
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            mask.ink.push_back(isInk(x, y));
    return mask;
}

double likeness(const InkMask& a, const InkMask& b)
{
    // Masks whose sizes differ by more than a pixel in either direction are not compared at all.
    if (a.empty() || b.empty() || std::abs(a.size.x - b.size.x) > 1 || std::abs(a.size.y - b.size.y) > 1)
        return 0.0;
    const auto inkOf = [](const InkMask& mask, int x, int y)
    {
        return x >= 0 && y >= 0 && x < mask.size.x && y < mask.size.y && mask.at(x, y);
    };
    double best = 0.0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            int both = 0;
            int either = 0;
            // The ranges cover both masks at the current shift; inkOf returns false outside a
            // mask, so pixels beyond its edge count only toward the union.
            for (int y = std::min(0, dy); y < std::max(a.size.y, b.size.y + dy); ++y)
                for (int x = std::min(0, dx); x < std::max(a.size.x, b.size.x + dx); ++x)
                {
                    const bool inA = inkOf(a, x, y);
                    const bool inB = inkOf(b, x - dx, y - dy);
                    both += inA && inB;
                    either += inA || inB;
                }
            // A shift that leaves no ink in either mask is skipped rather than divided by zero.
            if (either > 0)
                best = std::max(best, static_cast<double>(both) / either);
        }
    return best;
}

} // namespace e2e
