/*
 * Provides the non-template helpers of the resource store: deriving an id from a file name,
 * filtering folder entries by extension, looking up a stored object by type and id, and checking a
 * folder before loading it.
 */
#include "framework/ResourceManager.hpp"

#include <stdexcept>

namespace yiv
{

std::expected<std::string, Error> resourceIdFromPath(const std::filesystem::path& path)
{
    try
    {
        // A path ending in a separator has an empty file name. It is refused here instead of being
        // stored under an empty id.
        std::string name = path.filename().string();
        if (name.empty())
            throw std::runtime_error("Path is empty");
        return name;
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(Error(std::string("Cannot compute resource id. Reason: ") + exception.what()));
    }
}

bool hasAllowedExtension(const std::filesystem::path& path, const std::vector<std::string>& allowedExtensions)
{
    const std::string extension = path.extension().string();
    for (const std::string& allowed : allowedExtensions)
    {
        // A suffix test on the whole extension, dot included. "png" and ".png" both accept
        // "x.png", but "png" also accepts ".apng". A file with no extension only matches an empty
        // allowed text.
        if (extension.ends_with(allowed))
            return true;
    }
    return false;
}

void* ResourceManager::find(std::type_index type, const std::string& id) const
{
    // The lookup never inserts, so asking for an unknown type leaves the map unchanged and falls
    // through to the throw.
    if (const auto byType = resources.find(type); byType != resources.end())
    {
        if (const auto found = byType->second.find(id); found != byType->second.end())
            return found->second.get();
    }
    throw Exception("Resource with id '" + id + "' is not loaded.");
}

std::expected<void, Error>
ResourceManager::checkResourceFolder(const std::filesystem::path& folder,
                                     const std::vector<std::string>& allowedExtensions)
{
    // With no allowed texts the folder loop would store nothing and still report success, so this
    // case is reported as an error.
    if (allowedExtensions.empty())
        return std::unexpected(Error("Allowed extensions must not be empty!"));
    // The throwing form on purpose: a failing query is not a missing folder.
    if (!std::filesystem::is_directory(std::filesystem::status(folder)))
        return std::unexpected(Error("Path '" + folder.string() + "' is not a directory!"));
    return {};
}

} // namespace yiv
