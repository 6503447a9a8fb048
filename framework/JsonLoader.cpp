#include "framework/JsonLoader.hpp"

#include "framework/Exception.hpp"
#include "framework/Readers.hpp"

#include <SFML/System/FileInputStream.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace yiv
{

namespace
{

using nlohmann::json;

json parseDocument(sf::InputStream& stream)
{
    std::expected<std::string, Error> text = readStreamToString(stream);
    if (!text)
        throw Exception(text.error().message);
    return json::parse(*text);
}

// A member of an object. Null reads as an object without members inside the
// documents too; anything else that is not an object raises the library's
// type error for string subscripts.
const json& member(const json& parent, const char* key)
{
    static const json absent;
    if (parent.is_object())
    {
        const auto found = parent.find(key);
        return found != parent.end() ? *found : absent;
    }
    return parent[key];
}

// The low 32 bits of an integer, booleans as 0 or 1, floating point truncated
// toward zero; other types raise the library's type error.
std::uint32_t lowBits(const json& value)
{
    switch (value.type())
    {
    case json::value_t::boolean:
        return value.get<bool>() ? 1u : 0u;
    case json::value_t::number_integer:
        return static_cast<std::uint32_t>(value.get<std::int64_t>());
    case json::value_t::number_unsigned:
        return static_cast<std::uint32_t>(value.get<std::uint64_t>());
    case json::value_t::number_float:
    {
        const double truncated = std::trunc(value.get<double>());
        // Outside this range the conversion to an integer would be undefined.
        if (!(truncated >= -9.2e18 && truncated <= 9.2e18))
            throw Exception("Number " + value.dump() + " does not fit in 32 bits");
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(truncated));
    }
    default:
        return value.get<std::uint32_t>();
    }
}

unsigned readUnsigned(const json& parent, const char* key)
{
    return lowBits(member(parent, key));
}

int readSigned(const json& parent, const char* key)
{
    return static_cast<int>(lowBits(member(parent, key)));
}

sf::Vector2u frameSizeFromJson(const json& frame)
{
    const unsigned height = readUnsigned(frame, "height");
    const unsigned width = readUnsigned(frame, "width");
    return {width, height};
}

sf::Vector2u spacingFromJson(const json& spacing)
{
    const unsigned vertical = readUnsigned(spacing, "vertical");
    const unsigned horizontal = readUnsigned(spacing, "horizontal");
    return {horizontal, vertical};
}

sf::IntRect boundsFromJson(const json& bounds)
{
    const int left = readSigned(bounds, "left");
    const int top = readSigned(bounds, "top");
    const int width = readSigned(bounds, "width");
    const int height = readSigned(bounds, "height");
    return {left, top, width, height};
}

bool has(const json& object, const char* key)
{
    return object.is_object() && object.contains(key);
}

} // namespace

Clip JsonLoader::readClip(const std::filesystem::path& path)
{
    sf::FileInputStream stream;
    openFileInputStream(stream, path);
    return parseClip(stream);
}

AnimationStates JsonLoader::readAnimationStates(const std::filesystem::path& path)
{
    sf::FileInputStream stream;
    openFileInputStream(stream, path);
    return parseAnimationStates(stream);
}

Clip JsonLoader::parseClip(sf::InputStream& stream)
{
    json root = parseDocument(stream);
    if (root.is_null())
        root = json::object();

    const sf::Vector2u frameSize = frameSizeFromJson(member(root, "frame"));
    const sf::IntRect bounds = boundsFromJson(member(root, "bounds"));
    const sf::Vector2u spacing =
        has(root, "spacing") ? spacingFromJson(member(root, "spacing")) : sf::Vector2u();
    const std::size_t frameCount = has(root, "nframes") ? readUnsigned(root, "nframes") : 0;

    Clip clip;
    clip.init(frameSize, bounds, frameCount, spacing);
    return clip;
}

AnimationStates JsonLoader::parseAnimationStates(sf::InputStream& stream)
{
    json root = parseDocument(stream);
    if (root.is_null())
        root = json::object();

    sf::Vector2u defaultFrame;
    sf::Vector2u defaultSpacing;
    if (has(root, "defaults"))
    {
        const json& defaults = member(root, "defaults");
        if (has(defaults, "frame"))
            defaultFrame = frameSizeFromJson(member(defaults, "frame"));
        if (has(defaults, "spacing"))
            defaultSpacing = spacingFromJson(member(defaults, "spacing"));
    }

    // Every state is read and checked before any frame is made, so the limit
    // holds for the whole file, and a later state of a name that is already
    // there (the first one wins) costs no frames at all.
    AnimationStates states;
    std::vector<std::pair<Clip*, Clip::Grid>> grids;
    std::size_t totalFrames = 0;
    // Iterating an array gives its elements, an object its values in key
    // order, null nothing.
    for (const json& entry : member(root, "states"))
    {
        const std::string name = member(entry, "name").get<std::string>();
        const sf::Vector2u frame =
            has(entry, "frame") ? frameSizeFromJson(member(entry, "frame")) : defaultFrame;
        const sf::Vector2u spacing =
            has(entry, "spacing") ? spacingFromJson(member(entry, "spacing")) : defaultSpacing;
        const std::size_t frameCount = has(entry, "nframes") ? readUnsigned(entry, "nframes") : 0;
        const sf::IntRect bounds = boundsFromJson(member(entry, "bounds"));

        if (frame.x == 0 || frame.y == 0)
            throw Exception("No frame was defined either in defaults block or for state " + name);

        const Clip::Grid grid = Clip::checkGrid(frame, bounds, frameCount, spacing);
        const auto [state, added] = states.try_emplace(name);
        if (!added)
            continue;
        totalFrames += grid.frameCount();
        if (totalFrames > Clip::maxFrames)
            throw Exception(fmt::format("Animation states hold more than {} frames together; the limit is "
                                        "reached at state {}",
                                        Clip::maxFrames, name));
        grids.emplace_back(&state->second, grid);
    }
    for (const auto& [clip, grid] : grids)
        clip->init(grid);
    return states;
}

} // namespace yiv
