/*
 * Builds a Texture's shared sf::Texture from raw RGBA pixels, either a chosen part through an
 * sf::Image or the whole picture uploaded directly. It also keeps the process-wide smoothing
 * default that loadFromPixelData's default argument reads on each call. The new texture replaces
 * the old one only after it has been made, so a throw leaves the Texture unchanged.
 */
#include "gui/Texture.hpp"

#include <SFML/Graphics/Image.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace gui
{

namespace
{
bool defaultSmooth = true;
}

void Texture::loadFromPixelData(sf::Vector2u size, const std::uint8_t* pixels, UIntRect partRect,
                                UIntRect middleRect, bool smooth)
{
    // Bad input is rejected before anything is allocated.
    if (size.x == 0 || size.y == 0 || pixels == nullptr)
    {
        throw std::runtime_error("Cannot make a texture without pixels");
    }
    auto texture = std::make_shared<sf::Texture>();
    bool made = false;
    if (partRect.width > 0 && partRect.height > 0)
    {
        sf::Image image;
        image.create(size.x, size.y, pixels);
        // made stays false when SFML refuses the image or the part.
        made = texture->loadFromImage(image, sf::IntRect(partRect));
    }
    else if (texture->create(size.x, size.y))
    {
        // Uploaded straight from the pixels: a copy into an image first costs
        // as much again for the large pictures.
        texture->update(pixels);
        made = true;
    }
    if (!made)
    {
        throw std::runtime_error(fmt::format("Failed to make a texture of {}x{} pixels", size.x, size.y));
    }
    texture->setSmooth(smooth);
    // Copies that shared the previous sf::Texture keep holding it.
    texture_ = std::move(texture);
    middleRect_ = middleRect;
    smooth_ = smooth;
}

sf::Vector2u Texture::getImageSize() const
{
    // An empty Texture reports a size of 0x0.
    return texture_ ? texture_->getSize() : sf::Vector2u();
}

void Texture::setDefaultSmooth(bool smooth)
{
    defaultSmooth = smooth;
}

bool Texture::getDefaultSmooth()
{
    return defaultSmooth;
}

} // namespace gui
