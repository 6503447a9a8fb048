#pragma once

#include "framework/Error.hpp"
#include "framework/Exception.hpp"

#include <exception>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace yiv
{

// What a loader hands over: the value itself, or, for a type that can be
// neither copied nor moved (streamed music), the object already on the heap.
template <typename T>
using LoadedResource = std::conditional_t<std::is_move_constructible_v<T>, T, std::unique_ptr<T>>;

// Turns one file into a T, or says why not.
template <typename T>
using ResourceLoader = std::function<std::expected<LoadedResource<T>, Error>(const std::filesystem::path&)>;

// The id of the asset stored from this file: its file name with extension.
std::expected<std::string, Error> resourceIdFromPath(const std::filesystem::path& path);

// True when the path's extension ends with one of the allowed texts, compared
// byte for byte and tried in order.
bool hasAllowedExtension(const std::filesystem::path& path,
                         const std::vector<std::string>& allowedExtensions);

// The store of every loaded asset, keyed by type and then by file name. Each
// asset lives in its own heap block, so a reference from get() stays valid
// until the manager goes, whatever is stored later. Ids are unique per type:
// one file may be stored under several types.
class ResourceManager
{
public:
    ResourceManager() = default;
    ResourceManager(ResourceManager&&) noexcept = default;
    ResourceManager& operator=(ResourceManager&&) noexcept = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager() = default;

    // Loads one file and stores it under its file name. An id already stored
    // for T is refused without calling the loader.
    template <typename T>
    std::expected<void, Error> loadResource(const std::filesystem::path& path, ResourceLoader<T> loader);

    // Loads every entry of the folder (one level, in listing order) whose
    // extension ends with one of the allowed texts; stops at the first failure,
    // keeping what was stored before it. File-system failures other than a
    // missing folder propagate as std::filesystem::filesystem_error.
    template <typename T>
    std::expected<void, Error> loadResourceDir(const std::filesystem::path& folder, ResourceLoader<T> loader,
                                               const std::vector<std::string>& allowedExtensions);

    // Throws yiv::Exception when nothing of type T is stored under the id.
    template <typename T> T& get(const std::string& id)
    {
        return *static_cast<T*>(find(std::type_index(typeid(T)), id));
    }
    template <typename T> const T& get(const std::string& id) const
    {
        return *static_cast<const T*>(find(std::type_index(typeid(T)), id));
    }

private:
    // Each block is freed by the deleter of the type it was made for.
    using Storage = std::unique_ptr<void, void (*)(void*)>;

    template <typename T> static void destroy(void* object) { delete static_cast<T*>(object); }

    template <typename T> static Storage store(LoadedResource<T>&& loaded)
    {
        if constexpr (std::is_move_constructible_v<T>)
            return Storage(new T(std::move(loaded)), &destroy<T>);
        else
            return Storage(loaded.release(), &destroy<T>);
    }

    // The stored object, or throws the not-loaded exception.
    void* find(std::type_index type, const std::string& id) const;

    static std::expected<void, Error> checkResourceFolder(const std::filesystem::path& folder,
                                                          const std::vector<std::string>& allowedExtensions);

    std::unordered_map<std::type_index, std::unordered_map<std::string, Storage>> resources;
};

template <typename T>
std::expected<void, Error> ResourceManager::loadResource(const std::filesystem::path& path,
                                                         ResourceLoader<T> loader)
{
    const std::expected<std::string, Error> id = resourceIdFromPath(path);
    if (!id)
        return std::unexpected(id.error());

    const std::type_index key(typeid(T));
    if (const auto byType = resources.find(key); byType != resources.end() && byType->second.contains(*id))
        return std::unexpected(Error("Resource with id '" + *id + "' is already loaded in the manager."));

    try
    {
        std::expected<LoadedResource<T>, Error> loaded = loader(path);
        if (!loaded)
            return std::unexpected(std::move(loaded.error()));
        if constexpr (!std::is_move_constructible_v<T>)
        {
            if (!*loaded)
                return std::unexpected(Error("Unable to load resource. Reason: the loader returned nothing"));
        }
        // The entry is made only once the object stands in its own block.
        Storage storage = store<T>(std::move(*loaded));
        resources[key].emplace(*id, std::move(storage));
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(Error(std::string("Unable to load resource. Reason: ") + exception.what()));
    }
    return {};
}

template <typename T>
std::expected<void, Error> ResourceManager::loadResourceDir(const std::filesystem::path& folder,
                                                            ResourceLoader<T> loader,
                                                            const std::vector<std::string>& allowedExtensions)
{
    if (std::expected<void, Error> checked = checkResourceFolder(folder, allowedExtensions); !checked)
        return checked;

    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    {
        if (!hasAllowedExtension(entry.path(), allowedExtensions))
            continue;
        if (std::expected<void, Error> loaded = loadResource<T>(entry.path(), loader); !loaded)
            return loaded;
    }
    return {};
}

} // namespace yiv
