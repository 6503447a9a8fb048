#include "services/AudioOutput.hpp"

#include <SFML/System/Err.hpp>

#include <AL/alc.h>
#include <algorithm>
#include <ostream>

namespace
{

bool defaultDeviceOpens()
{
    // SFML makes its context current as soon as it has opened the device.
    if (alcGetCurrentContext() != nullptr)
        return true;
    // Either no audio object exists yet, or SFML could not open the device:
    // trying it here tells the two apart.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr)
        return false;
    alcCloseDevice(device);
    return true;
}

} // namespace

bool hasAudioOutput()
{
    static const bool available = []
    {
        const bool opens = defaultDeviceOpens();
        if (!opens)
            sf::err() << "No audio device: playing without sound." << std::endl;
        return opens;
    }();
    return available;
}

float audibleVolume(float volume)
{
    return std::clamp(volume, 0.f, 100.f);
}
