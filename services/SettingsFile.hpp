#pragma once

#include "framework/Error.hpp"
#include "services/AppSettings.hpp"
#include "services/AppSettings_StorageModel.hpp"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

// Reading and writing "settings.json" in the user's settings folder.

// "settings.json".
extern const std::filesystem::path settingsFileName;

// The user's configuration folder joined with "HollowEstateDreads".
std::filesystem::path getSettingsFolder();

// The whole text of the file in the settings folder.
std::expected<std::string, yiv::Error> readSettingsFile(const std::filesystem::path& fileName);

// Replaces the file in the settings folder, creating the folder and its missing
// parents; the old file stays whole when the write fails.
std::expected<void, yiv::Error> writeSettingsFile(const std::filesystem::path& fileName,
                                                  std::string_view text);

// The settings of a JSON document; throws when the text is not strict JSON, misses a
// key, holds a value of the wrong type or settings the program cannot run with.
AppSettings_StorageModel parseSettings(std::string_view text);

// The stored settings, or the defaults when the file is missing or unusable; the
// reason goes to sf::err(). A file that exists but is rejected is first kept beside
// it under a name of its own ("settings.json.bak", then ".bak.1", ".bak.2", ...),
// unless a copy of the same bytes was kept before, so the next save destroys nothing.
AppSettings_StorageModel loadSettings(const std::filesystem::path& fileName);

// The document that saveSettings writes: indent 4, no line end after the last brace.
std::string settingsToText(const AppSettings_StorageModel& settings);

// Writes the live settings to "settings.json". A file there that would be rejected
// is kept first as loadSettings keeps it; when it cannot be kept, nothing is written.
// A failure is reported on sf::err() with its reason, and the same text is returned;
// the program goes on.
std::expected<void, std::string> saveSettings(const AppSettings& settings);
