/*
 * Checks MusicPlayer against real sf::Music tracks. Each test writes tone files and a playlist
 * into a temporary "music" folder and loads them into a ResourceManager through load. It builds a
 * player over that manager and drives it with switchPlaylist, setVolume, pause and resume. It then
 * reads each track's status, offset, loop flag and volume back through music() and playing().
 * MusicPlayer's track counter is static, so tests read it first and compare differences from that
 * value.
 */
#include "services/MusicPlayer.hpp"

#include "AssetTreeFixture.hpp"
#include "framework/ResourceManager.hpp"
#include "services/ResourceLoaders.hpp"
#include "support/TempDir.hpp"

#include <SFML/Audio/Music.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;

// A "music" folder with the given tracks and the playlist text. The tests put a
// track's playing position where they want it instead of waiting for it to play
// there; the tracks are long enough that no test sees one loop back to the start,
// even on a machine that stalls for seconds.
class MusicPlayerTest : public testing::Test
{
protected:
    // Each track becomes a tone trackLength long. The .ogg files load as sf::Music and the .json
    // file as Playlist. An ASSERT failure here returns only from this helper, and the calling test
    // goes on.
    void load(const std::vector<std::string>& tracks, const std::string& playlist)
    {
        for (const std::string& track : tracks)
        {
            hedtest::writeTone(dir.path() / track, trackLength.asSeconds());
        }
        hedtest::writeTextFile(dir.path() / "playlist.json", playlist);
        ASSERT_TRUE(resources.loadResourceDir<sf::Music>(dir.path(), loadMusicFromFile, {".ogg"}));
        ASSERT_TRUE(resources.loadResourceDir<Playlist>(dir.path(), loadPlaylistFromFile, {".json"}));
        // Kept so playing() knows which resources to ask about; the parameter shadows the member,
        // hence this->.
        this->tracks = tracks;
    }

    // The menu plays "m.ogg" and the game "g.ogg".
    void loadOneTrackEach() { load({"m.ogg", "g.ogg"}, R"({"menu": ["m.ogg"], "game": ["g.ogg"]})"); }

    sf::Music& music(const std::string& id) { return resources.get<sf::Music>(id); }

    // Every track that is playing right now; the player keeps at most one going.
    std::vector<std::string> playing()
    {
        std::vector<std::string> result;
        // Goes in load order, so each expected Tracks vector is written in that order.
        for (const std::string& track : tracks)
        {
            if (music(track).getStatus() == sf::SoundSource::Playing)
            {
                result.push_back(track);
            }
        }
        return result;
    }

    // Eight seconds leaves room for the one-second and seven-second offsets the tests set.
    static inline const sf::Time trackLength = sf::seconds(8.f);

    hedtest::TempDir dir;
    yiv::ResourceManager resources;
    std::vector<std::string> tracks;
};

using Tracks = std::vector<std::string>;

TEST_F(MusicPlayerTest, BothListsShareOneCounterAndEachSwitchStartsTheNextTrack)
{
    // The menu list has two tracks so the counter's choice between them can be seen.
    load({"m0.ogg", "m1.ogg", "g0.ogg"}, R"({"menu": ["m0.ogg", "m1.ogg"], "game": ["g0.ogg"]})");
    const std::uint64_t start = MusicPlayer::getTrackCounter();
    // The constructor's start takes the counter to start+1, and the menu's first pick follows that
    // value modulo the list length. With start 5, (5+1)%2 is 0, so m0.ogg.
    const std::string menuTrack = (start + 1) % 2 == 0 ? "m0.ogg" : "m1.ogg";

    MusicPlayer player(resources);
    // The first track comes from the game list, silent, looping.
    EXPECT_EQ(player.getMode(), PlaylistKind{});
    EXPECT_EQ(player.getCurrentTrack(), "g0.ogg");
    EXPECT_EQ(playing(), Tracks{"g0.ogg"});
    EXPECT_EQ(music("g0.ogg").getVolume(), 0.f);
    EXPECT_TRUE(music("g0.ogg").getLoop());

    player.switchPlaylist(PlaylistKind::Menu);
    EXPECT_EQ(playing(), Tracks{menuTrack});
    EXPECT_TRUE(music(menuTrack).getLoop());

    player.switchPlaylist(PlaylistKind::Game);
    EXPECT_EQ(playing(), Tracks{"g0.ogg"});

    // Two tracks were started in between, so the menu comes back to the same one.
    player.switchPlaylist(PlaylistKind::Menu);
    EXPECT_EQ(player.getCurrentTrack(), menuTrack);
    EXPECT_EQ(playing(), Tracks{menuTrack});
    // Four starts: the constructor, menu, game and menu again.
    EXPECT_EQ(MusicPlayer::getTrackCounter(), start + 4);
}

TEST_F(MusicPlayerTest, AskingForTheListAlreadyPlayingKeepsTheTrackGoing)
{
    loadOneTrackEach();
    MusicPlayer player(resources);
    player.switchPlaylist(PlaylistKind::Menu);
    // Moves the track forward instead of waiting for it to play there.
    music("m.ogg").setPlayingOffset(sf::seconds(1.f));
    const std::uint64_t counter = MusicPlayer::getTrackCounter();

    // A switch to the list already playing must neither count a new track nor rewind this one.
    player.switchPlaylist(PlaylistKind::Menu);

    EXPECT_EQ(MusicPlayer::getTrackCounter(), counter);
    EXPECT_EQ(playing(), Tracks{"m.ogg"});
    EXPECT_GE(music("m.ogg").getPlayingOffset(), sf::seconds(1.f));
}

TEST_F(MusicPlayerTest, ASingleTrackListRestartsItsTrackOnEverySwitch)
{
    loadOneTrackEach();
    MusicPlayer player(resources);
    player.switchPlaylist(PlaylistKind::Menu);
    // Seven seconds in, one before the end, where a resumed track would still be.
    const sf::Time late = trackLength - sf::seconds(1.f);
    music("m.ogg").setPlayingOffset(late);

    player.switchPlaylist(PlaylistKind::Game);
    EXPECT_EQ(music("m.ogg").getStatus(), sf::SoundSource::Stopped);
    player.switchPlaylist(PlaylistKind::Menu);

    EXPECT_EQ(playing(), Tracks{"m.ogg"});
    // An offset below seven seconds shows the track began again instead of resuming.
    EXPECT_LT(music("m.ogg").getPlayingOffset(), late);
}

TEST_F(MusicPlayerTest, VolumeAppliesToThePlayingTrackAndToLaterOnes)
{
    loadOneTrackEach();
    MusicPlayer player(resources);

    // Set while the game track plays, then checked on the menu track that starts afterwards.
    player.setVolume(40.f);
    EXPECT_FLOAT_EQ(music("g.ogg").getVolume(), 40.f);
    player.switchPlaylist(PlaylistKind::Menu);
    EXPECT_FLOAT_EQ(music("m.ogg").getVolume(), 40.f);
    EXPECT_FLOAT_EQ(player.getVolume(), 40.f);
}

TEST_F(MusicPlayerTest, AVolumeOutsideTheRangeReachesTheTrackAsTheNearerEnd)
{
    loadOneTrackEach();
    MusicPlayer player(resources);
    // From a hand-edited settings file: the slider never gives these.
    const std::pair<float, float> cases[] = {
        {-5.f, 0.f}, {1e9f, 100.f}, {0.f, 0.f}, {100.f, 100.f}, {37.5f, 37.5f}};
    // Each value is clamped into 0..100: -5 gives 0 and 1e9 gives 100, while the ends and 37.5
    // pass unchanged. getVolume reports the clamped value, not the given one.
    for (const auto& [given, heard] : cases)
    {
        player.setVolume(given);
        EXPECT_FLOAT_EQ(music("g.ogg").getVolume(), heard) << given;
        EXPECT_FLOAT_EQ(player.getVolume(), heard) << given;
    }
    // The clamped value is what later tracks start with.
    player.setVolume(-5.f);
    player.switchPlaylist(PlaylistKind::Menu);
    EXPECT_FLOAT_EQ(music("m.ogg").getVolume(), 0.f);
}

TEST_F(MusicPlayerTest, PauseAndResumeContinueWhereTheTrackWas)
{
    loadOneTrackEach();
    MusicPlayer player(resources);
    player.switchPlaylist(PlaylistKind::Menu);
    music("m.ogg").setPlayingOffset(sf::seconds(1.f));

    player.pause();
    EXPECT_EQ(music("m.ogg").getStatus(), sf::SoundSource::Paused);
    const sf::Time pausedAt = music("m.ogg").getPlayingOffset();
    EXPECT_GE(pausedAt, sf::seconds(1.f));
    // Time must pass to show that a paused track stands still; a longer wait
    // could only make a moving track easier to see.
    std::this_thread::sleep_for(100ms);
    // Compared exactly: any movement while paused would change the offset.
    EXPECT_EQ(music("m.ogg").getPlayingOffset(), pausedAt);

    player.resume();
    EXPECT_EQ(playing(), Tracks{"m.ogg"});
    // At least the paused position, so resume did not rewind.
    EXPECT_GE(music("m.ogg").getPlayingOffset(), pausedAt);
}

TEST_F(MusicPlayerTest, RegainingFocusWithoutLosingItKeepsTheTrackWhereItIs)
{
    // A reopened window reports focus gained without a loss before it.
    loadOneTrackEach();
    MusicPlayer player(resources);
    player.switchPlaylist(PlaylistKind::Menu);
    music("m.ogg").setPlayingOffset(sf::seconds(1.f));

    // resume with no pause before it must not restart or move the track back.
    player.resume();

    EXPECT_EQ(playing(), Tracks{"m.ogg"});
    EXPECT_GE(music("m.ogg").getPlayingOffset(), sf::seconds(1.f));
}

TEST_F(MusicPlayerTest, SwitchingToAnEmptyListStopsTheMusicAndPlaysNothing)
{
    load({"g.ogg"}, R"({"menu": [], "game": ["g.ogg"]})");
    MusicPlayer player(resources);
    ASSERT_EQ(playing(), Tracks{"g.ogg"});
    // Switching to an empty list starts no track, so the counter must not move.
    const std::uint64_t counter = MusicPlayer::getTrackCounter();

    player.switchPlaylist(PlaylistKind::Menu);
    EXPECT_EQ(playing(), Tracks{});
    EXPECT_EQ(player.getCurrentTrack(), "");
    EXPECT_EQ(MusicPlayer::getTrackCounter(), counter);

    // Focus changes and the volume slider still work while silent.
    EXPECT_NO_THROW(player.pause());
    EXPECT_NO_THROW(player.resume());
    EXPECT_NO_THROW(player.setVolume(70.f));
    EXPECT_EQ(playing(), Tracks{});

    player.switchPlaylist(PlaylistKind::Game);
    EXPECT_EQ(playing(), Tracks{"g.ogg"});
    // The volume set while silent reaches the next track that starts.
    EXPECT_FLOAT_EQ(music("g.ogg").getVolume(), 70.f);
}

TEST_F(MusicPlayerTest, BothListsEmptyStartsSilentAndSwitchesWithoutStartingATrack)
{
    load({}, R"({"menu": [], "game": []})");
    // Read before construction, so it also shows the constructor starts nothing when the game list
    // is empty.
    const std::uint64_t counter = MusicPlayer::getTrackCounter();
    MusicPlayer player(resources);
    EXPECT_EQ(player.getCurrentTrack(), "");

    player.switchPlaylist(PlaylistKind::Menu);

    EXPECT_EQ(player.getMode(), PlaylistKind::Menu);
    EXPECT_EQ(player.getCurrentTrack(), "");
    EXPECT_EQ(MusicPlayer::getTrackCounter(), counter);
}

TEST_F(MusicPlayerTest, AMissingPlaylistOrTrackIsReportedByItsId)
{
    // The menu names a track that was never written, so it exists only in the playlist.
    load({"g.ogg"}, R"({"menu": ["gone.ogg"], "game": ["g.ogg"]})");
    {
        MusicPlayer player(resources);
        try
        {
            // The constructor starts the game track, which is loaded, so only this switch throws.
            player.switchPlaylist(PlaylistKind::Menu);
            FAIL() << "a track that is not loaded was played";
        }
        catch (const yiv::Exception& exception)
        {
            EXPECT_THAT(exception.what(), HasSubstr("Resource with id 'gone.ogg' is not loaded."));
        }
    }

    // An empty manager: the constructor itself throws, naming the playlist's id.
    yiv::ResourceManager withoutPlaylist;
    try
    {
        MusicPlayer player(withoutPlaylist);
        FAIL() << "built without a playlist";
    }
    catch (const yiv::Exception& exception)
    {
        EXPECT_THAT(exception.what(), HasSubstr("Resource with id 'playlist.json' is not loaded."));
    }
}

} // namespace
