#include "services/ResourceLoaders.hpp"

#include "framework/Readers.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <utility>

std::expected<sf::Font, yiv::Error> loadFontFromFile(const std::filesystem::path& path)
{
    sf::Font font;
    if (!font.loadFromFile(path.string()))
    {
        return std::unexpected(yiv::Error("Could not load font from path '" + path.string() + "'"));
    }
    return font;
}

std::expected<sf::Texture, yiv::Error> loadTextureFromFile(const std::filesystem::path& path)
{
    sf::Texture texture;
    if (!texture.loadFromFile(path.string()))
    {
        return std::unexpected(yiv::Error("Could not load texture from path '" + path.string() + "'"));
    }
    return texture;
}

std::expected<sf::SoundBuffer, yiv::Error> loadSoundFromFile(const std::filesystem::path& path)
{
    sf::SoundBuffer buffer;
    if (!buffer.loadFromFile(path.string()))
    {
        return std::unexpected(yiv::Error("Could not load sound from path '" + path.string() + "'"));
    }
    return buffer;
}

std::expected<std::unique_ptr<sf::Music>, yiv::Error> loadMusicFromFile(const std::filesystem::path& path)
{
    auto music = std::make_unique<sf::Music>();
    if (!music->openFromFile(path.string()))
    {
        return std::unexpected(yiv::Error("Failed to open music from file '" + path.string() + "'"));
    }
    return music;
}

std::expected<Playlist, yiv::Error> loadPlaylistFromFile(const std::filesystem::path& path)
{
    try
    {
        auto text = yiv::readFileToString(path);
        if (!text)
        {
            return std::unexpected(std::move(text.error()));
        }
        // at() rather than operator[], so a missing key is reported by name
        // instead of reading past the object.
        const nlohmann::json document = nlohmann::json::parse(*text);
        Playlist playlist;
        playlist.menu = document.at("menu").get<std::vector<std::string>>();
        playlist.game = document.at("game").get<std::vector<std::string>>();
        return playlist;
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error(exception.what()));
    }
}
