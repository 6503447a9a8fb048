#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform
{

// Replaces the file at `path` with `content` so that the file is always either the
// old one or the complete new one: the content goes to a temporary file in the same
// folder, is flushed to the disk and then renamed over `path`. On failure the old
// file is untouched, the temporary file is removed and the reason is returned.
std::expected<void, std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                       std::string_view content);

// Where replaceFileAtomically writes before the rename.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

} // namespace platform
