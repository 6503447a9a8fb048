#pragma once

#include <SFML/System/Time.hpp>

// What is kept of a sound effect or a music track where no audio device is
// open: the file was read and found to be sound, and its length still times
// the animations that wait for an effect. No audio object is made for it, as
// each would report its failing calls.
struct SoundLength
{
    sf::Time duration;
};
