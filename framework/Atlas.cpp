#include "framework/Atlas.hpp"

#include "framework/Exception.hpp"

#include <stdexcept>

namespace yiv
{

Atlas::Atlas(unsigned width, unsigned height) : packer({width, height})
{
    image.create(width, height, sf::Color::Black);
}

std::expected<std::size_t, Error> Atlas::addClip(const sf::Texture& sheet, const Clip& clip)
{
    const sf::Vector2u size = sheet.getSize();
    const std::optional<std::size_t> fit = packer.findFit(size);
    if (!fit)
        return std::unexpected(Error("No free space left in the atlas!"));

    if (clip.frames.empty())
        throw std::out_of_range("Clip to add to the atlas has no frame");
    // Laid out across the whole sheet from the first frame, so a clip whose
    // bounds cover the sheet keeps its layout, shifted to the sheet's place.
    const sf::IntRect& free = packer.getFreeRects()[*fit];
    const sf::IntRect& first = clip.frames.front();
    Clip rebased;
    rebased.init(
        clip.frameSize,
        {free.left + first.left, free.top + first.top, static_cast<int>(size.x), static_cast<int>(size.y)},
        clip.frames.size(), clip.frameSpacing);

    const sf::Vector2i corner = packer.placeAt(*fit, size);
    copyIntoImage(sheet.copyToImage(), corner);

    clips.push_back(std::move(rebased));
    return clips.size() - 1;
}

void Atlas::copyIntoImage(const sf::Image& sheet, sf::Vector2i corner)
{
    // sf::Image::copy silently does nothing for an empty image, so decide here.
    const sf::Vector2u size = sheet.getSize();
    const sf::Vector2u area = image.getSize();
    if (size.x == 0 || size.y == 0 || corner.x < 0 || corner.y < 0 ||
        std::uint64_t{static_cast<unsigned>(corner.x)} + size.x > area.x ||
        std::uint64_t{static_cast<unsigned>(corner.y)} + size.y > area.y)
        throw Exception("Could not copy source texture to atlas");
    image.copy(sheet, static_cast<unsigned>(corner.x), static_cast<unsigned>(corner.y));

    // The first sheet creates the texture from the whole image; later ones
    // upload only their own block, the rest being unchanged.
    if (texture.getSize() != area)
    {
        if (!texture.loadFromImage(image))
            throw Exception("Could not create underlying atlas texture");
    }
    else
    {
        texture.update(sheet, static_cast<unsigned>(corner.x), static_cast<unsigned>(corner.y));
    }
}

} // namespace yiv
