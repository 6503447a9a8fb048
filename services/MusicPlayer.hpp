#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sf
{
class Music;
}

namespace yiv
{
class ResourceManager;
}

// Which list of "playlist.json" the music player is on. The value 0 is the
// state right after construction, which plays from the game list.
enum class PlaylistKind : int
{
    Menu = 1,
    Game = 2
};

// Streams one looping track at a time from the menu or the game list of the
// playlist "playlist.json". The tracks and the playlist are assets of the
// resource manager; the player only starts, stops and pauses them. Without an
// audio device it keeps choosing tracks but never starts one, and the store
// holds each track as a SoundLength.
class MusicPlayer
{
public:
    // Starts the first track (from the game list, at volume 0).
    explicit MusicPlayer(yiv::ResourceManager& resourceManager);

    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Starts the next track of the other list; asking for the list already
    // playing keeps its track going.
    void switchPlaylist(PlaylistKind kind);

    // Stops the current track and loops the next one of the current list. An
    // empty list leaves the music silent.
    void playNextTrack();

    // Applies to the playing track and to every track started later; a
    // volume outside 0..100 is taken as the nearer end.
    void setVolume(float volume);

    // For the window losing and regaining focus: resume continues a paused
    // track where it stopped and leaves a playing one alone.
    void pause();
    void resume();

    // Empty before the first track and while an empty list is selected.
    const std::string& getCurrentTrack() const { return currentTrack; }
    PlaylistKind getMode() const { return mode; }
    float getVolume() const { return volume; }

    // How many tracks all players of the process have started; both lists
    // share this count, so a switch continues the rotation of the other list.
    static std::uint64_t getTrackCounter();

private:
    sf::Music& music(const std::string& id) const;

    yiv::ResourceManager* resourceManager;
    std::vector<std::string> menuTracks;
    std::vector<std::string> gameTracks;
    PlaylistKind mode{};
    std::string currentTrack;
    float volume = 0.f;
    bool audible;
};
