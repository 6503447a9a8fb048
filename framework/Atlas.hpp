#pragma once

#include "framework/Clip.hpp"
#include "framework/Error.hpp"
#include "framework/RectPacker.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstddef>
#include <expected>
#include <vector>

namespace yiv
{

// Packs sprite sheets into one texture so that everything can be drawn with a
// single sprite. Each added sheet gets an index and a clip whose frames point
// into the packed texture.
class Atlas
{
public:
    Atlas(unsigned width, unsigned height);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Copies the sheet into the first free place that holds it and returns its
    // index, or the error "No free space left in the atlas!" leaving the atlas
    // as it was. The clip is laid out again over the whole sheet from its first
    // frame. Throws std::out_of_range for a clip without frames (before
    // anything changes) and yiv::Exception when the pixels cannot be copied or
    // the texture cannot be made (the place then stays used).
    std::expected<std::size_t, Error> addClip(const sf::Texture& sheet, const Clip& clip);

    // The same texture object for the atlas's whole life; empty until the
    // first sheet is added.
    const sf::Texture& getTexture() const { return texture; }

    // The clip of a sheet by the index addClip returned; throws
    // std::out_of_range for any other.
    const Clip& getClip(std::size_t index) const { return clips.at(index); }

    const std::vector<sf::IntRect>& getFreeRects() const { return packer.getFreeRects(); }

private:
    void copyIntoImage(const sf::Image& sheet, sf::Vector2i corner);

    sf::Texture texture;
    sf::Image image;
    std::vector<Clip> clips;
    RectPacker packer;
};

} // namespace yiv
