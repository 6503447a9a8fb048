#include "services/AudioOutput.hpp"

#include <SFML/System/Err.hpp>

#include <AL/alc.h>
#include <algorithm>
#include <ostream>

namespace
{

bool defaultDeviceCanPlay()
{
    // SFML makes its context current as soon as it has made one.
    if (alcGetCurrentContext() != nullptr)
        return true;
    // Either no audio object exists yet, or SFML could not set up the device:
    // doing what it does tells the two apart. A device can open and still
    // refuse a context (an output that takes no format the mixer offers), and
    // SFML plays nothing then.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr)
        return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    const bool plays = context != nullptr;
    if (plays)
        alcDestroyContext(context);
    alcCloseDevice(device);
    return plays;
}

} // namespace

bool hasAudioOutput()
{
    static const bool available = []
    {
        const bool plays = defaultDeviceCanPlay();
        if (!plays)
            sf::err() << "No audio device: playing without sound." << std::endl;
        return plays;
    }();
    return available;
}

float clampedVolume(float volume)
{
    return std::clamp(volume, 0.f, 100.f);
}
