// ".anim" files: a document either fails with an exception or gives states of
// at least one frame each and, all together, no more frames than the limit.

#include "FuzzSupport.hpp"
#include "framework/JsonLoader.hpp"

#include <SFML/System/MemoryInputStream.hpp>

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sf::MemoryInputStream stream;
    stream.open(data, size);
    yiv::AnimationStates states;
    try
    {
        states = yiv::JsonLoader::parseAnimationStates(stream);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    std::size_t frames = 0;
    for (const auto& [name, clip] : states)
    {
        if (clip.frames.empty())
            hedfuzz::fail("a state without frames");
        frames += clip.frames.size();
    }
    if (frames > yiv::Clip::maxFrames)
        hedfuzz::fail("states past the limit of frames");
    return 0;
}
