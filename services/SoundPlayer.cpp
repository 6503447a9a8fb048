#include "services/SoundPlayer.hpp"

#include "framework/ResourceManager.hpp"
#include "services/AudioOutput.hpp"

SoundPlayer::SoundPlayer(yiv::ResourceManager& resourceManager)
    : resourceManager(&resourceManager), sound(placeholderBuffer), audible(hasAudioOutput())
{
}

sf::Time SoundPlayer::playSound(const char* id)
{
    const sf::SoundBuffer& buffer = resourceManager->get<sf::SoundBuffer>(id);
    if (audible)
    {
        // Changing the buffer stops the effect that was playing.
        sound.setBuffer(buffer);
        sound.play();
    }
    return buffer.getDuration();
}

void SoundPlayer::setVolume(float newVolume)
{
    volume = audibleVolume(newVolume);
    if (audible)
    {
        sound.setVolume(volume);
    }
}
