/*
 * Packs equal-sized frames into one Canvas on a row-major grid, then writes the PNG beside a
 * ".clip" JSON file. That file gives the frame size, the whole image as bounds and, when some grid
 * cells stay empty, the real frame count.
 */
#include "tools/assetgen/Sheet.hpp"

#include <fstream>
#include <stdexcept>

namespace assetgen
{

Sheet::Sheet(int frameWidth, int frameHeight, int columns, int rows, int frameCount)
    : fw(frameWidth), fh(frameHeight), cols(columns), count(frameCount),
      img(frameWidth * columns, frameHeight * rows)
{
    // Rejects a grid with too few cells, such as 10 frames on a 3 by 3 grid; fewer frames than
    // cells is allowed, and clipJson records the count.
    if (frameCount > columns * rows)
    {
        throw std::logic_error("sheet grid too small for its frames");
    }
}

void Sheet::put(int index, const Canvas& frame)
{
    img.fillRect(frameX(index), frameY(index), fw, fh, Clear);
    img.blitRegion(frame, 0, 0, fw, fh, frameX(index), frameY(index));
}

Canvas Sheet::frame(int index) const
{
    Canvas out(fw, fh);
    out.blitRegion(img, frameX(index), frameY(index), fw, fh, 0, 0);
    return out;
}

std::string Sheet::clipJson() const
{
    std::string json = "{\"frame\": {\"width\": " + std::to_string(fw) +
                       ", \"height\": " + std::to_string(fh) +
                       "}, \"bounds\": {\"left\": 0, \"top\": 0, \"width\": " + std::to_string(img.width()) +
                       ", \"height\": " + std::to_string(img.height()) + "}";
    // Example: 16-pixel frames on a 4 by 2 grid give 8 cells. A count of 6 adds "nframes": 6,
    // while a count of 8 leaves the field out.
    if (count != img.width() / fw * (img.height() / fh))
    {
        json += ", \"nframes\": " + std::to_string(count);
    }
    return json + "}\n";
}

void Sheet::save(const std::filesystem::path& png) const
{
    img.savePng(png);
    std::ofstream clip(png.string() + ".clip", std::ios::binary);
    clip << clipJson();
    if (!clip)
    {
        throw std::runtime_error("could not write " + png.string() + ".clip");
    }
}

} // namespace assetgen
