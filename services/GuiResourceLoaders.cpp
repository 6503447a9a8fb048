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

gui::Texture makeGuiTexture(const sf::Texture& picture)
{
    const sf::Image image = picture.copyToImage();
    gui::Texture texture;
    texture.loadFromPixelData(image.getSize(), image.getPixelsPtr(), {}, {},
                              gui::Texture::getDefaultSmooth());
    return texture;
}

std::expected<gui::Texture, yiv::Error> loadGuiTextureFromFile(const std::filesystem::path& path)
{
    try
    {
        // value() throws std::bad_expected_access for a picture that cannot be
        // decoded; its text is what the start-up reports.
        const std::expected<sf::Texture, yiv::Error> decoded = loadTextureFromFile(path);
        return makeGuiTexture(decoded.value());
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error(exception.what()));
    }
}
