#pragma once

#include "framework/Error.hpp"

#include <SFML/System/FileInputStream.hpp>
#include <SFML/System/InputStream.hpp>

#include <expected>
#include <filesystem>
#include <string>

namespace yiv
{

// Whole-stream and whole-file readers for the documents the program parses
// (clips, playlists, settings). They never interpret the bytes and report
// failure as a value; nothing is logged.

// Reads everything from the stream's current position up to its reported size,
// in one read call. A stream that was read part way therefore comes up short.
std::expected<std::string, Error> readStreamToString(sf::InputStream& stream);

// The file's bytes exactly as stored.
std::expected<std::string, Error> readFileToString(const std::filesystem::path& path);

// The file read in text mode: the platform's line-end translation applies, and
// the result holds exactly the characters that arrived.
std::expected<std::string, Error> readTextFile(const std::filesystem::path& path);

// Opens the stream on the file or throws std::runtime_error with the text
// "Failed to open file input stream".
void openFileInputStream(sf::FileInputStream& stream, const std::filesystem::path& path);

} // namespace yiv
