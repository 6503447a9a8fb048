#include "services/SoundPlayer.hpp"

#include "framework/ResourceManager.hpp"

SoundPlayer::SoundPlayer(yiv::ResourceManager& resourceManager)
    : resourceManager(&resourceManager), sound(placeholderBuffer)
{
}

sf::Time SoundPlayer::playSound(const char* id)
{
    const sf::SoundBuffer& buffer = resourceManager->get<sf::SoundBuffer>(id);
    // Changing the buffer stops the effect that was playing.
    sound.setBuffer(buffer);
    sound.play();
    return buffer.getDuration();
}
