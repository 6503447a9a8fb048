/*
 * Turns a frame size, bounds, count and spacing into frame rectangles in row-major order, in two
 * steps. checkGrid checks the grid with 64-bit arithmetic and yields a Grid holding the column
 * count and frame count. init(Grid) then builds the rectangles, so a caller can check many grids
 * before it makes any frame. The init that takes the separate values does both steps at once.
 */
#include "framework/Clip.hpp"

#include "framework/Exception.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <limits>

namespace yiv
{

namespace
{

// How many frames of `frame` pixels, `step` pixels apart, fit into `extent`
// pixels; 0 when not even one does.
std::uint64_t framesAlong(std::int64_t extent, std::uint64_t frame, std::uint64_t step)
{
    // A frame wider than the extent, or a negative extent, gives no frame; this test also keeps
    // the unsigned subtraction below from wrapping.
    if (extent < static_cast<std::int64_t>(frame))
        return 0;
    // Example: extent 100, frame 16 and spacing 4 (step 20) give (100-16)/20+1 = 5 frames,
    // starting at 0, 20, 40, 60 and 80, the last ending at 96.
    return (static_cast<std::uint64_t>(extent) - frame) / step + 1;
}

std::string describeGrid(const sf::Vector2u& frameSize, const sf::IntRect& boundaries,
                         const sf::Vector2u& frameSpacing)
{
    return fmt::format("frameSize {}, boundaries [{}, {}] and  frameSpacing {}", formatVector(frameSize),
                       formatVector(sf::Vector2i(boundaries.left, boundaries.top)),
                       formatVector(sf::Vector2i(boundaries.width, boundaries.height)),
                       formatVector(frameSpacing));
}

} // namespace

std::string formatVector(const sf::Vector2i& vector)
{
    return fmt::format("[{}, {}]", vector.x, vector.y);
}

std::string formatVector(const sf::Vector2u& vector)
{
    return fmt::format("[{}, {}]", vector.x, vector.y);
}

Clip::Grid Clip::checkGrid(const sf::Vector2u& frameSize, const sf::IntRect& boundaries,
                           std::size_t frameCount, const sf::Vector2u& frameSpacing)
{
    // Sums in 64 bits so that a frame plus its spacing cannot wrap to zero.
    const std::uint64_t stepX = std::uint64_t{frameSize.x} + frameSpacing.x;
    const std::uint64_t stepY = std::uint64_t{frameSize.y} + frameSpacing.y;
    // Only a zero frame with zero spacing gives a zero step, which would divide by zero in
    // framesAlong.
    if (stepX == 0 || stepY == 0)
        throw Exception("Clip grid has no extent: " + describeGrid(frameSize, boundaries, frameSpacing));

    const std::uint64_t cols = framesAlong(boundaries.width, frameSize.x, stepX);
    const std::uint64_t rows = framesAlong(boundaries.height, frameSize.y, stepY);
    if (cols == 0 || rows == 0)
        throw Exception("Clip bounds are smaller than one frame: " +
                        describeGrid(frameSize, boundaries, frameSpacing));

    // Either factor is below 2^32, so the product cannot wrap.
    const std::uint64_t available = cols * rows;
    if (frameCount > available)
        std::cerr << fmt::format("yiv::Clip::init called with frame count '{}', but only '{}' frames are "
                                 "available given {}\n",
                                 frameCount, available, describeGrid(frameSize, boundaries, frameSpacing));

    // Example: a grid of 5 columns and 3 rows with frameCount 0 gives 15 frames; with 20 it warns
    // and gives 15; with 7 it gives 7.
    const std::uint64_t count = frameCount == 0 ? available : std::min<std::uint64_t>(frameCount, available);
    if (count > maxFrames)
        throw Exception(fmt::format("Clip grid of {} frames exceeds the limit of {}: {}", count, maxFrames,
                                    describeGrid(frameSize, boundaries, frameSpacing)));

    // The farthest frame used decides whether every rectangle fits in int.
    const std::uint64_t usedCols = std::min(cols, count);
    // Rows are rounded up: 7 frames over 5 columns use 2 rows, and usedCols is 5.
    const std::uint64_t usedRows = (count + cols - 1) / cols;
    const std::int64_t right =
        boundaries.left + static_cast<std::int64_t>((usedCols - 1) * stepX + frameSize.x);
    const std::int64_t bottom =
        boundaries.top + static_cast<std::int64_t>((usedRows - 1) * stepY + frameSize.y);
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    // frameSize is checked as well, since init casts it to int for each rectangle's width and
    // height.
    if (right > limit || bottom > limit || frameSize.x > limit || frameSize.y > limit)
        throw Exception("Clip frames lie outside the pixel range: " +
                        describeGrid(frameSize, boundaries, frameSpacing));

    // The column count is capped at count, so 3 frames from a 5-column grid give 3 columns; all of
    // them still fall in row 0 in init.
    return Grid(frameSize, boundaries, frameSpacing, static_cast<std::size_t>(std::min(cols, count)),
                static_cast<std::size_t>(count));
}

void Clip::init(const sf::Vector2u& newFrameSize, const sf::IntRect& boundaries, std::size_t frameCount,
                const sf::Vector2u& newFrameSpacing)
{
    init(checkGrid(newFrameSize, boundaries, frameCount, newFrameSpacing));
}

void Clip::init(const Grid& grid)
{
    const std::int64_t stepX = std::int64_t{grid.frameSize_.x} + grid.frameSpacing_.x;
    const std::int64_t stepY = std::int64_t{grid.frameSize_.y} + grid.frameSpacing_.y;
    std::vector<sf::IntRect> frameList;
    frameList.reserve(grid.count_);
    for (std::size_t index = 0; index < grid.count_; ++index)
    {
        // The index runs across a row first: with 5 columns, index 7 is column 2 of row 1, at left
        // + 2*stepX, top + stepY.
        const auto col = static_cast<std::int64_t>(index % grid.columns_);
        const auto row = static_cast<std::int64_t>(index / grid.columns_);
        frameList.emplace_back(static_cast<int>(grid.boundaries_.left + col * stepX),
                               static_cast<int>(grid.boundaries_.top + row * stepY),
                               static_cast<int>(grid.frameSize_.x), static_cast<int>(grid.frameSize_.y));
    }
    // The list is built separately and moved in last, so an allocation that fails leaves the clip
    // unchanged.
    frames = std::move(frameList);
    frameSize = grid.frameSize_;
    frameSpacing = grid.frameSpacing_;
}

} // namespace yiv
