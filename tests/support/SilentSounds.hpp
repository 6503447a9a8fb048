#pragma once

// Silent sound effects under given names, for runs of the rules that must not
// wait on real audio.

#include "framework/ResourceManager.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace hedtest
{

// A silent buffer of `seconds`, at a rate that makes its length exact in
// microseconds.
inline sf::SoundBuffer silence(float seconds)
{
    constexpr unsigned rate = 10000;
    const std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * rate + 0.5f), 0);
    sf::SoundBuffer buffer;
    if (!buffer.loadFromSamples(samples.data(), samples.size(), 1, rate))
        throw std::runtime_error("cannot make a test sound");
    return buffer;
}

// A silent effect under each of `names`, 0.1 s long unless `lengths` gives
// another length for it.
template <typename Names>
std::unique_ptr<yiv::ResourceManager> silentSounds(const Names& names,
                                                   const std::map<std::string, float>& lengths = {})
{
    auto resources = std::make_unique<yiv::ResourceManager>();
    for (const auto& entry : names)
    {
        const std::string name(entry);
        const auto length = lengths.find(name);
        const float seconds = length == lengths.end() ? 0.1f : length->second;
        const auto loaded = resources->loadResource<sf::SoundBuffer>(
            name,
            [seconds](const std::filesystem::path&) -> std::expected<sf::SoundBuffer, yiv::Error>
            { return silence(seconds); });
        if (!loaded)
            throw std::runtime_error(loaded.error().message);
    }
    return resources;
}

} // namespace hedtest
