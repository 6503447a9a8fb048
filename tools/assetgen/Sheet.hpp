#pragma once

// A sprite sheet: frames of one size laid out row by row on an exact grid,
// and the ".clip" file that describes it to the game.

#include "tools/assetgen/Canvas.hpp"

#include <filesystem>
#include <string>

namespace assetgen
{

class Sheet
{
public:
    Sheet(int frameWidth, int frameHeight, int columns, int rows, int frameCount);

    int frameWidth() const { return fw; }
    int frameHeight() const { return fh; }
    int frameCount() const { return count; }
    int columns() const { return cols; }

    // Where frame i lies in the image.
    int frameX(int i) const { return (i % cols) * fw; }
    int frameY(int i) const { return (i / cols) * fh; }

    Canvas& image() { return img; }
    const Canvas& image() const { return img; }

    void put(int index, const Canvas& frame);
    Canvas frame(int index) const;

    // The ".clip" JSON: the whole image from (0, 0), no spacing, and the
    // frame count when the grid holds more cells than frames.
    std::string clipJson() const;
    void save(const std::filesystem::path& png) const;

private:
    int fw;
    int fh;
    int cols;
    int count;
    Canvas img;
};

} // namespace assetgen
