#pragma once

#include "framework/LoaderInterface.hpp"

#include <SFML/System/InputStream.hpp>

namespace yiv
{

// Reads ".clip" and ".anim" JSON documents. Throws yiv::Exception when the
// stream cannot be read or a grid cannot give a frame, the JSON library's
// parse and type errors for malformed documents, and std::runtime_error when
// the file cannot be opened.
class JsonLoader : public LoaderInterface
{
public:
    Clip readClip(const std::filesystem::path& path) override;
    AnimationStates readAnimationStates(const std::filesystem::path& path) override;

    // Read one document from the stream's current position.
    static Clip parseClip(sf::InputStream& stream);
    static AnimationStates parseAnimationStates(sf::InputStream& stream);
};

} // namespace yiv
