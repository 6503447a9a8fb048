// ".clip" files: a document either fails with an exception or gives a clip
// with at least one frame and no more than the limit.

#include "FuzzSupport.hpp"
#include "framework/JsonLoader.hpp"

#include <SFML/System/MemoryInputStream.hpp>

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sf::MemoryInputStream stream;
    stream.open(data, size);
    yiv::Clip clip;
    try
    {
        clip = yiv::JsonLoader::parseClip(stream);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    if (clip.frames.empty() || clip.frames.size() > yiv::Clip::maxFrames)
        hedfuzz::fail("a clip without frames or past the limit");
    return 0;
}
