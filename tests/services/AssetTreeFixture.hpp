/*
 * Writes small assets for the tests: sine tones, single-colour images, a copy of a system font and
 * text files. `writeAssetTree` combines them into a full tree that also holds decoy files. Each
 * helper creates the parent folders first. The tone and image writers throw `std::runtime_error`
 * when SFML cannot write the file.
 */
#pragma once

#include "support/FileContents.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Small asset files and whole asset trees written by the tests themselves.
namespace hedtest
{

// A mono sine tone; the extension (.wav or .ogg) picks the encoding.
inline void writeTone(const std::filesystem::path& path, float seconds, float frequency = 440.f,
                      double amplitude = 12000.0)
{
    // Sample count is `seconds * 44100`, truncated. For example, 0.25 s gives 11025 samples.
    constexpr unsigned sampleRate = 44100;
    // Each sample is a 16-bit value, one per frame, because the file is written with a single
    // channel.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        // `sin` stays within ±1, so the default amplitude of 12000 keeps every sample inside the
        // `int16_t` range.
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate;
        samples[i] = static_cast<std::int16_t>(amplitude * std::sin(phase));
    }
    std::filesystem::create_directories(path.parent_path());
    sf::OutputSoundFile file;
    // One channel at 44100 Hz. SFML picks the writer from the path's extension, so an extension it
    // cannot encode makes this fail and throw.
    if (!file.openFromFile(path.string(), sampleRate, 1))
    {
        throw std::runtime_error("cannot write " + path.string());
    }
    file.write(samples.data(), samples.size());
}

inline void writeImage(const std::filesystem::path& path, unsigned width, unsigned height,
                       sf::Color color = sf::Color::Red)
{
    std::filesystem::create_directories(path.parent_path());
    sf::Image image;
    // Every pixel gets the same colour, red by default.
    image.create(width, height, color);
    if (!image.saveToFile(path.string()))
    {
        throw std::runtime_error("cannot write " + path.string());
    }
}

inline void copyTestFont(const std::filesystem::path& path)
{
    // From fonts-dejavu-core, which tools/install-deps.sh installs.
    static const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    std::filesystem::create_directories(path.parent_path());
    // `copy_file` with default options fails when the target already exists, so each font path can
    // be written only once per fresh root.
    std::filesystem::copy_file(font, path);
}

// A tree every step loads from: a few files of each kind, plus files and
// folders that no step may pick up (wrong-case extensions, other extensions,
// a nested folder holding broken files).
inline void writeAssetTree(const std::filesystem::path& root)
{
    copyTestFont(root / "fonts" / "regular.ttf");
    copyTestFont(root / "fonts" / "fixed.ttf");
    // The upper-case extension and non-font contents make this a file no loader should pick up.
    // The same holds for `photo.PNG` and `loud.WAV` below.
    writeTextFile(root / "fonts" / "notes.TTF", "not a font");

    writeTextFile(root / "ui-themes" / "Game.txt", "[Button]\nBackgroundColor = #1D2B53\n");
    writeTextFile(root / "ui-themes" / "README.md", "themes live here");

    writeImage(root / "graphics" / "sheet.png", 32, 16);
    writeImage(root / "graphics" / "cursor.png", 8, 8);
    // The clip describes 16 by 16 frames within bounds that match the 32 by 16 sheet written just
    // above.
    writeTextFile(
        root / "graphics" / "sheet.png.clip",
        R"({"frame": {"width": 16, "height": 16}, "bounds": {"left": 0, "top": 0, "width": 32, "height": 16}})");
    writeTextFile(root / "graphics" / "sheet.anim",
                  R"({"defaults": {"frame": {"width": 16, "height": 16}},
                      "states": [{"name": "idle", "bounds": {"left": 0, "top": 0, "width": 32, "height": 16}}]})");
    writeTextFile(root / "graphics" / "photo.PNG", "not a picture");
    // A broken picture one folder deeper. A loader that descended into subfolders would hit it and
    // fail.
    writeTextFile(root / "graphics" / "old" / "broken.png", "not a picture");

    writeImage(root / "graphics-tgui" / "checkmark.png", 8, 8);
    writeImage(root / "graphics-tgui" / "page.jpeg", 16, 8);

    writeTone(root / "sounds" / "heal.wav", 0.25f);
    writeTone(root / "sounds" / "draw.wav", 0.5f);
    writeTextFile(root / "sounds" / "loud.WAV", "not a sound");

    writeTone(root / "music" / "menu1.ogg", 0.5f);
    writeTone(root / "music" / "game1.ogg", 0.5f);
    // The playlist names the two tones written just above. `other.json` is a second JSON file with
    // empty lists and an extra key.
    writeTextFile(root / "music" / "playlist.json", R"({"menu": ["menu1.ogg"], "game": ["game1.ogg"]})");
    writeTextFile(root / "music" / "other.json", R"({"menu": [], "game": [], "comment": "ignored"})");
}

} // namespace hedtest
