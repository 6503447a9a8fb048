#include "services/GuiResourceLoaders.hpp"

#include "services/ResourceLoaders.hpp"

#include <SFML/Graphics/Image.hpp>

#include <exception>

std::expected<gui::Font, yiv::Error> loadGuiFontFromFile(const std::filesystem::path& path)
{
    try
    {
        return gui::Font(path.string());
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error(exception.what()));
    }
}

std::expected<gui::Theme::Ptr, yiv::Error> loadGuiThemeFromFile(const std::filesystem::path& path)
{
    // The theme reader would take a folder for an empty theme.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
    {
        return std::unexpected(yiv::Error("Failed to read theme file '" + path.string() + "'"));
    }
    try
    {
        return gui::Theme::create(path.string());
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error(exception.what()));
    }
}

gui::Texture makeGuiTexture(const sf::Image& picture)
{
    gui::Texture texture;
    texture.loadFromPixelData(picture.getSize(), picture.getPixelsPtr(), {}, {},
                              gui::Texture::getDefaultSmooth());
    return texture;
}

gui::Texture makeGuiTexture(const sf::Texture& picture)
{
    return makeGuiTexture(picture.copyToImage());
}

std::expected<gui::Texture, yiv::Error> loadGuiTextureFromFile(const std::filesystem::path& path)
{
    try
    {
        // Decoded straight into pixels: the same picture as through a texture,
        // without a texture made, copied and read back on the way (most of
        // the start-up's time for the large how-to-play pictures). value()
        // throws std::bad_expected_access for a picture that cannot be
        // decoded; its text is what the start-up reports.
        sf::Image image;
        std::expected<sf::Image, yiv::Error> decoded = std::unexpected(yiv::Error("undecodable picture"));
        if (image.loadFromFile(path.string()))
            decoded = image;
        return makeGuiTexture(decoded.value());
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error(exception.what()));
    }
}
