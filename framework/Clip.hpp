#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace yiv
{

// The frame rectangles of a sprite sheet whose frames lie on a regular grid,
// in row-major order.
struct Clip
{
    // The most frames one grid, and one file of grids, may produce (16 MiB of
    // rectangles); keeps a hostile file from asking for an unbounded list.
    static constexpr std::size_t maxFrames = std::size_t{1} << 20;

    // A grid that checkGrid has found sound, with the number of frames it
    // gives, before any frame is made.
    class Grid
    {
    public:
        std::size_t frameCount() const { return count_; }

    private:
        friend struct Clip;
        Grid(const sf::Vector2u& frameSize, const sf::IntRect& boundaries, const sf::Vector2u& frameSpacing,
             std::size_t columns, std::size_t count)
            : frameSize_(frameSize), boundaries_(boundaries), frameSpacing_(frameSpacing), columns_(columns),
              count_(count)
        {
        }

        sf::Vector2u frameSize_;
        sf::IntRect boundaries_;
        sf::Vector2u frameSpacing_;
        std::size_t columns_;
        std::size_t count_;
    };

    // The grid of frameSize frames inside boundaries, neighbours frameSpacing
    // apart. A frameCount of 0 takes every frame of the grid; a larger count
    // than the grid holds is warned about on std::cerr and cut to what is
    // there. Throws yiv::Exception for a grid that holds no frame, more than
    // maxFrames frames, or frames outside the range of pixel coordinates.
    static Grid checkGrid(const sf::Vector2u& frameSize, const sf::IntRect& boundaries,
                          std::size_t frameCount, const sf::Vector2u& frameSpacing);

    // Replaces the content with the frames of the grid (see checkGrid). On a
    // throw the clip is left unchanged.
    void init(const sf::Vector2u& frameSize, const sf::IntRect& boundaries, std::size_t frameCount,
              const sf::Vector2u& frameSpacing);
    void init(const Grid& grid);

    // Throws std::out_of_range for an index at or past the end.
    const sf::IntRect& frame(std::size_t index) const { return frames.at(index); }

    std::vector<sf::IntRect> frames;
    sf::Vector2u frameSize;
    sf::Vector2u frameSpacing;
};

// "[x, y]" in plain decimal.
std::string formatVector(const sf::Vector2i& vector);
std::string formatVector(const sf::Vector2u& vector);

} // namespace yiv
