#include "MenuButtons.hpp"

#include <optional>

namespace e2e
{

namespace
{

const sf::Color borderColours[] = {{0x5F, 0x57, 0x4F}, {0xFF, 0x00, 0x4D}};

bool isBorder(sf::Color colour)
{
    for (const sf::Color border : borderColours)
        if (colour == border)
            return true;
    return false;
}

// The longest run of border pixels along row `y`, as [left, right).
std::pair<int, int> longestBorderRun(const sf::Image& picture, unsigned y)
{
    std::pair<int, int> longest{0, 0};
    int start = -1;
    const auto width = static_cast<int>(picture.getSize().x);
    for (int x = 0; x <= width; ++x)
    {
        const bool border = x < width && isBorder(picture.getPixel(static_cast<unsigned>(x), y));
        if (border && start < 0)
            start = x;
        if (!border && start >= 0)
        {
            if (x - start > longest.second - longest.first)
                longest = {start, x};
            start = -1;
        }
    }
    return longest;
}

} // namespace

std::vector<sf::IntRect> findMenuButtons(const sf::Image& picture)
{
    const sf::Vector2u size = picture.getSize();
    const auto minimumRun = static_cast<int>(size.x) * 3 / 10;

    // Groups of adjacent rows that are button edges.
    struct Edge
    {
        int top;
        int bottom;
        int left;
        int right;
    };
    std::vector<Edge> edges;
    for (unsigned y = 0; y < size.y; ++y)
    {
        const auto [left, right] = longestBorderRun(picture, y);
        if (right - left < minimumRun)
            continue;
        const auto row = static_cast<int>(y);
        if (!edges.empty() && edges.back().bottom == row)
            edges.back().bottom = row + 1;
        else
            edges.push_back({row, row + 1, left, right});
    }

    std::vector<sf::IntRect> buttons;
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
    {
        const Edge& top = edges[i];
        const Edge& bottom = edges[i + 1];
        buttons.emplace_back(top.left, top.top, top.right - top.left, bottom.bottom - top.top);
    }
    return buttons;
}

sf::Vector2i centreOf(const sf::IntRect& button)
{
    return {button.left + button.width / 2, button.top + button.height / 2};
}

} // namespace e2e
