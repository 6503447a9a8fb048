/*
 * Plays effects through an optional single voice made only when audio output exists, and otherwise
 * reads just the stored length.
 */
#include "services/SoundPlayer.hpp"

#include "framework/ResourceManager.hpp"
#include "services/AudioOutput.hpp"
#include "services/SoundLength.hpp"

SoundPlayer::SoundPlayer(yiv::ResourceManager& resourceManager) : resourceManager(&resourceManager)
{
    if (hasAudioOutput())
    {
        voice.emplace();
    }
}

sf::Time SoundPlayer::playSound(const char* id)
{
    if (!voice)
    {
        // Without a voice the id is looked up as a SoundLength, so no sf::SoundBuffer is loaded
        // for it.
        return resourceManager->get<SoundLength>(id).duration;
    }
    const sf::SoundBuffer& buffer = resourceManager->get<sf::SoundBuffer>(id);
    // Changing the buffer stops the effect that was playing.
    voice->sound.setBuffer(buffer);
    voice->sound.play();
    return buffer.getDuration();
}

void SoundPlayer::setVolume(float newVolume)
{
    volume = clampedVolume(newVolume);
    if (voice)
    {
        voice->sound.setVolume(volume);
    }
}
