#pragma once

// A picture of the widget layer (a panel's background). Copies share the
// pixels. Each texture keeps the smoothing it was made with; the library-wide
// default only decides that for textures made later.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>
#include <memory>

namespace gui
{

using UIntRect = sf::Rect<unsigned int>;

class Texture
{
public:
    Texture() = default;

    // Copies `size` RGBA pixels. `partRect` picks a part of them (empty: all);
    // `middleRect` is the part that stretches when the picture is drawn
    // larger, the rest keeping its size (empty: the picture stretches as a
    // whole); it is in the coordinates of the picked part. Throws
    // std::runtime_error when the graphics card refuses the size.
    void loadFromPixelData(sf::Vector2u size, const std::uint8_t* pixels, UIntRect partRect = {},
                           UIntRect middleRect = {}, bool smooth = getDefaultSmooth());

    const sf::Texture* getData() const { return texture_.get(); }
    sf::Vector2u getImageSize() const;
    const UIntRect& getMiddleRect() const { return middleRect_; }
    bool isSmooth() const { return smooth_; }
    explicit operator bool() const { return texture_ != nullptr; }
    bool operator==(const Texture& other) const { return texture_ == other.texture_; }

    static void setDefaultSmooth(bool smooth);
    static bool getDefaultSmooth();

private:
    std::shared_ptr<sf::Texture> texture_;
    UIntRect middleRect_;
    bool smooth_ = true;
};

} // namespace gui
