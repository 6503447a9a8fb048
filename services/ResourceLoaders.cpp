/*
 * Turns single asset files into values for the resource store, one loader per type, each returning
 * std::expected with an error that names the path. The SFML loaders signal failure through a false
 * result, and the JSON loaders through exceptions that are caught here. The audio loaders first
 * check that the path is a regular file. loadPlaylistFromFile reads the text and hands it to
 * parsePlaylist.
 */
#include "services/ResourceLoaders.hpp"

#include "framework/JsonLoader.hpp"
#include "framework/Readers.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <utility>

namespace
{

// SFML's audio decoders never return when handed a folder (the FLAC probe
// keeps retrying the failed read), so anything but a file is refused first.
bool isFile(const std::filesystem::path& path)
{
    // An error during the check counts as "not a file", so a path that cannot be examined is
    // refused as well.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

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

std::expected<yiv::AnimationStates, yiv::Error> loadAnimationStatesFromFile(const std::filesystem::path& path)
{
    try
    {
        yiv::JsonLoader loader;
        // Any exception from the reader, from opening the file to parsing it, comes back as an
        // error carrying the file name and the exception's text.
        return loader.readAnimationStates(path);
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error("Could not load yiv::AnimationStates from file '" + path.string() +
                                          "', reason: " + exception.what()));
    }
}

std::expected<yiv::Clip, yiv::Error> loadClipFromFile(const std::filesystem::path& path)
{
    try
    {
        yiv::JsonLoader loader;
        return loader.readClip(path);
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error("Could not load yiv::Clip from file '" + path.string() +
                                          "', reason: " + exception.what()));
    }
}

std::expected<sf::SoundBuffer, yiv::Error> loadSoundFromFile(const std::filesystem::path& path)
{
    sf::SoundBuffer buffer;
    if (!isFile(path) || !buffer.loadFromFile(path.string()))
    {
        return std::unexpected(yiv::Error("Could not load sound from path '" + path.string() + "'"));
    }
    return buffer;
}

std::expected<SoundLength, yiv::Error> loadSoundLengthFromFile(const std::filesystem::path& path)
{
    sf::InputSoundFile file;
    if (!isFile(path) || !file.openFromFile(path.string()))
    {
        return std::unexpected(yiv::Error("Could not load sound from path '" + path.string() + "'"));
    }
    // The file is only opened, never read. The duration comes from what opening learns, and the
    // file closes with `file` at the end of the call.
    return SoundLength{file.getDuration()};
}

std::expected<std::unique_ptr<sf::Music>, yiv::Error> loadMusicFromFile(const std::filesystem::path& path)
{
    // The object is opened at its final address, and the unique_ptr then moves into the result
    // without touching it.
    auto music = std::make_unique<sf::Music>();
    if (!isFile(path) || !music->openFromFile(path.string()))
    {
        return std::unexpected(yiv::Error("Failed to open music from file '" + path.string() + "'"));
    }
    return music;
}

std::expected<Playlist, yiv::Error> loadPlaylistFromFile(const std::filesystem::path& path)
{
    auto text = yiv::readFileToString(path);
    if (!text)
    {
        // A read failure's error is passed on unchanged, keeping the reader's own message.
        return std::unexpected(std::move(text.error()));
    }
    auto playlist = parsePlaylist(*text);
    if (!playlist)
    {
        // The JSON library's text says where in the document, not which one;
        // the start-up load puts "Could not load playlist: " in front.
        return std::unexpected(yiv::Error(path.string() + ": " + playlist.error().message));
    }
    return playlist;
}

std::expected<Playlist, yiv::Error> parsePlaylist(std::string_view text)
{
    try
    {
        // at() rather than operator[], so a missing key is reported by name
        // instead of reading past the object.
        const nlohmann::json document = nlohmann::json::parse(text);
        Playlist playlist;
        // A value that is not an array of strings also throws, for example a non-string entry such
        // as [1] in get<>. The catch below turns that text into the error.
        playlist.menu = document.at("menu").get<std::vector<std::string>>();
        playlist.game = document.at("game").get<std::vector<std::string>>();
        return playlist;
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error(exception.what()));
    }
}
