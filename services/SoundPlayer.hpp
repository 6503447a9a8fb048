#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Time.hpp>

#include <optional>

namespace yiv
{
class ResourceManager;
}

// Plays sound effects of the resource manager by id through one voice: a new
// effect cuts off the one playing. Callers time their animations by the
// length it returns. Without an audio device it plays nothing and still
// returns each effect's length, which the store then holds as a SoundLength.
class SoundPlayer
{
public:
    explicit SoundPlayer(yiv::ResourceManager& resourceManager);

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays the effect `id` (such as "heal.wav") from its start and returns its
    // full length. With an audio device the effect is an sf::SoundBuffer asset;
    // without one the store holds only its length, as a SoundLength asset.
    sf::Time playSound(const char* id);

    // The volume of every effect, 0..100; a volume outside is taken as the
    // nearer end.
    void setVolume(float volume);
    float getVolume() const { return volume; }

    // The voice, or null without an audio device.
    const sf::Sound* getSound() const { return voice ? &voice->sound : nullptr; }

private:
    struct Voice
    {
        // Declared, not defaulted by a member initializer: the optional below
        // must see a default constructor while this class is still being
        // defined, which clang does not grant an initializer.
        Voice() : sound(placeholderBuffer) {}

        // Gives the voice a buffer before any effect was chosen.
        sf::SoundBuffer placeholderBuffer;
        sf::Sound sound;
    };

    yiv::ResourceManager* resourceManager;
    // Made only with an audio device: without one, making it would already
    // report failing audio calls.
    std::optional<Voice> voice;
    // Kept here as well: there may be no voice to ask.
    float volume = 100.f;
};
