#pragma once

#include "framework/AnimationStates.hpp"
#include "framework/Clip.hpp"
#include "framework/Error.hpp"
#include "services/Playlist.hpp"
#include "services/SoundLength.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <expected>
#include <filesystem>
#include <memory>
#include <string_view>

// The loaders of the asset tree's files, one per resource type. Each turns a
// file into its value or into an error naming the file; none writes anything
// itself (SFML reports its own diagnostics on sf::err()).

std::expected<sf::Font, yiv::Error> loadFontFromFile(const std::filesystem::path& path);
std::expected<sf::Texture, yiv::Error> loadTextureFromFile(const std::filesystem::path& path);
// ".anim" and ".clip" documents; every failure of the JSON reader becomes an
// error naming the file.
std::expected<yiv::AnimationStates, yiv::Error>
loadAnimationStatesFromFile(const std::filesystem::path& path);
std::expected<yiv::Clip, yiv::Error> loadClipFromFile(const std::filesystem::path& path);

std::expected<sf::SoundBuffer, yiv::Error> loadSoundFromFile(const std::filesystem::path& path);
// A ".wav" or ".ogg" file read only as far as its length, for a run without
// an audio device.
std::expected<SoundLength, yiv::Error> loadSoundLengthFromFile(const std::filesystem::path& path);

// sf::Music can be neither copied nor moved, so it is opened where it will
// live. The file stays open for streaming while the music exists.
std::expected<std::unique_ptr<sf::Music>, yiv::Error> loadMusicFromFile(const std::filesystem::path& path);

// A JSON object with the string arrays "menu" and "game"; other keys are
// ignored, empty arrays are accepted and the track ids are not checked. A file
// that is no such object fails with its path, ": " and the JSON library's text.
std::expected<Playlist, yiv::Error> loadPlaylistFromFile(const std::filesystem::path& path);
// The same for the text of a playlist file; a failure is the JSON library's text.
std::expected<Playlist, yiv::Error> parsePlaylist(std::string_view text);
