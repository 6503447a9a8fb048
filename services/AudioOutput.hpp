#pragma once

// Whether what the music and sound players play can be heard. SFML opens the
// default audio device and makes a context on it along with its first audio
// object; when either fails, it carries on without one, and every audio call
// then fails and reports itself on sf::err() (a playing music stream many
// times a frame). The players ask once when they are made and stay silent
// without a device.
//
// The first call finds out and, without a device, says so once on sf::err();
// every later call gives the same answer.
bool hasAudioOutput();

// A volume setting brought into 0..100, the range the audio takes: a
// hand-edited settings file may have put it outside.
float clampedVolume(float volume);
