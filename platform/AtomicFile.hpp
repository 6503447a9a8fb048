#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform
{

// Replaces the file at `path` with `content` so that the file is always either the
// old one or the complete new one: the content goes to a temporary file in the same
// folder, is flushed to the disk and then renamed over the file. A symbolic link at
// `path` stays a link: the file it finally points to is the one replaced, from a
// temporary file in that file's folder. A replaced file keeps its permission bits;
// a new one gets 0666 less the umask. On failure the old file is untouched, the
// temporary file is removed and the reason is returned.
std::expected<void, std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                       std::string_view content);

// Where replaceFileAtomically writes before the rename, for the file it replaces.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// The file that `path` names once every symbolic link in its last component is
// followed; `path` itself when it is no link. The file need not exist.
std::expected<std::filesystem::path, std::string> followLinks(const std::filesystem::path& path);

// Creates the file with `content` and the permission bits `permissions` (less the
// umask) and flushes it to the disk, unless anything exists at `path` already: that
// fails with std::errc::file_exists and leaves it alone.
std::expected<void, std::error_code> createNewFile(const std::filesystem::path& path,
                                                   std::string_view content,
                                                   std::filesystem::perms permissions);

// Renames `from` to `to` unless anything exists at `to` already: that fails with
// std::errc::file_exists and leaves both alone.
std::expected<void, std::error_code> renameWithoutReplacing(const std::filesystem::path& from,
                                                            const std::filesystem::path& to);

} // namespace platform
