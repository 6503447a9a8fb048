#include "MenuButtons.hpp"

namespace e2e
{

namespace
{

const sf::Color borderColours[] = {{0x5F, 0x57, 0x4F}, {0xFF, 0x00, 0x4D}};
const sf::Color faceColours[] = {{0x1D, 0x2B, 0x53}, {0x7E, 0x25, 0x53}};
// Inside the edge on the left, clear of a centred caption.
constexpr int faceInset = 5;

bool isBorder(sf::Color colour)
{
    for (const sf::Color border : borderColours)
        if (colour == border)
            return true;
    return false;
}

bool isFace(sf::Color colour)
{
    for (const sf::Color face : faceColours)
        if (colour == face)
            return true;
    return false;
}

// The border pixels along row `y`: how many, and the span from the first to
// the last. Counted rather than followed as one run, so that the cursor drawn
// across an edge does not break it.
struct BorderRow
{
    int count = 0;
    int left = 0;
    int right = 0;
};

BorderRow borderPixels(const sf::Image& picture, unsigned y)
{
    BorderRow row;
    const auto width = static_cast<int>(picture.getSize().x);
    for (int x = 0; x < width; ++x)
    {
        if (!isBorder(picture.getPixel(static_cast<unsigned>(x), y)))
            continue;
        if (row.count++ == 0)
            row.left = x;
        row.right = x + 1;
    }
    return row;
}

} // namespace

std::vector<sf::IntRect> findMenuButtons(const sf::Image& picture)
{
    const sf::Vector2u size = picture.getSize();
    const auto minimumCount = static_cast<int>(size.x) * 3 / 10;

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
        const BorderRow border = borderPixels(picture, y);
        if (border.count < minimumCount)
            continue;
        const auto row = static_cast<int>(y);
        if (!edges.empty() && edges.back().bottom == row)
            edges.back().bottom = row + 1;
        else
            edges.push_back({row, row + 1, border.left, border.right});
    }

    // A button's face (blue, or purple under the pointer) lies just below its
    // top edge and just above its bottom edge. A button held down has a red
    // face and white edges, and is not taken.
    const auto faceAt = [&](const Edge& edge, int row)
    {
        return row >= 0 && row < static_cast<int>(size.y) &&
               isFace(picture.getPixel(static_cast<unsigned>(edge.left + faceInset),
                                       static_cast<unsigned>(row)));
    };
    std::vector<sf::IntRect> buttons;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
    {
        const Edge& top = edges[i];
        const Edge& bottom = edges[i + 1];
        if (faceAt(top, top.bottom) && faceAt(bottom, bottom.top - 1))
        {
            buttons.emplace_back(top.left, top.top, top.right - top.left, bottom.bottom - top.top);
            ++i;
        }
    }
    return buttons;
}

InkMask captionInk(const sf::Image& picture, const sf::IntRect& button)
{
    const sf::Vector2i centre = centreOf(button);
    const sf::Color face =
        picture.getPixel(static_cast<unsigned>(button.left + faceInset), static_cast<unsigned>(centre.y));
    const sf::IntRect inside(button.left + faceInset, button.top + faceInset, button.width - 2 * faceInset,
                             button.height - 2 * faceInset);
    return inkWithin(picture, inside, face);
}

sf::Vector2i centreOf(const sf::IntRect& button)
{
    return {button.left + button.width / 2, button.top + button.height / 2};
}

} // namespace e2e
