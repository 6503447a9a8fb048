#include "services/MusicPlayer.hpp"

#include "framework/ResourceManager.hpp"
#include "services/AudioOutput.hpp"
#include "services/Playlist.hpp"
#include "services/SoundLength.hpp"

#include <SFML/Audio/Music.hpp>

namespace
{

std::uint64_t trackCounter = 0;

} // namespace

MusicPlayer::MusicPlayer(yiv::ResourceManager& resourceManager)
    : resourceManager(&resourceManager), audible(hasAudioOutput())
{
    const Playlist& playlist = resourceManager.get<Playlist>("playlist.json");
    menuTracks = playlist.menu;
    gameTracks = playlist.game;
    playNextTrack();
}

void MusicPlayer::switchPlaylist(PlaylistKind kind)
{
    if (kind == mode)
    {
        return;
    }
    mode = kind;
    playNextTrack();
}

void MusicPlayer::playNextTrack()
{
    if (audible && !currentTrack.empty())
    {
        music(currentTrack).stop();
    }

    const std::vector<std::string>& tracks = mode == PlaylistKind::Menu ? menuTracks : gameTracks;
    if (tracks.empty())
    {
        // Nothing to rotate through: stay silent until a list with tracks is
        // chosen. No track was started, so the shared count stays put.
        currentTrack.clear();
        return;
    }

    currentTrack = tracks[trackCounter % tracks.size()];
    ++trackCounter;

    if (!audible)
    {
        // Looked up all the same: a track the playlist names but the assets
        // lack is an error either way.
        resourceManager->get<SoundLength>(currentTrack);
        return;
    }
    sf::Music& track = music(currentTrack);
    track.setVolume(volume);
    track.setLoop(true);
    track.play();
}

void MusicPlayer::setVolume(float newVolume)
{
    volume = clampedVolume(newVolume);
    if (audible && !currentTrack.empty())
    {
        music(currentTrack).setVolume(volume);
    }
}

void MusicPlayer::pause()
{
    if (audible && !currentTrack.empty())
    {
        music(currentTrack).pause();
    }
}

void MusicPlayer::resume()
{
    if (!audible || currentTrack.empty())
    {
        return;
    }
    // play() on a stream that is already playing starts it over, and focus can
    // come back without having been lost (a reopened window).
    sf::Music& track = music(currentTrack);
    if (track.getStatus() == sf::SoundSource::Paused)
    {
        track.play();
    }
}

std::uint64_t MusicPlayer::getTrackCounter()
{
    return trackCounter;
}

sf::Music& MusicPlayer::music(const std::string& id) const
{
    return resourceManager->get<sf::Music>(id);
}
