// Both players where the audio device cannot be opened, or opens and cannot
// play: they say so once and stay silent, instead of filling the error stream
// on every call and frame.

#include "AssetTreeFixture.hpp"
#include "framework/ResourceManager.hpp"
#include "services/MusicPlayer.hpp"
#include "services/ResourceLoaders.hpp"
#include "services/SoundPlayer.hpp"
#include "support/ChildTestRun.hpp"
#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>

#include <AL/alc.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace
{

using namespace std::chrono_literals;

// OpenAL reads its configuration once per process, so each run without a
// device is this same program started again with an OpenAL set up to have
// none, running only Child, its error stream kept in a file.
constexpr const char* childVariable = "HED_NO_AUDIO_DIR";
// Where the child notes whether the default device opened after all.
constexpr const char* deviceOpenedFile = "device-opened.txt";

off_t errorStreamSize()
{
    sf::err().flush();
    struct stat status
    {
    };
    return fstat(STDERR_FILENO, &status) == 0 ? status.st_size : -1;
}

TEST(PlayersWithoutAudioDevice, Child)
{
    const char* folder = std::getenv(childVariable);
    if (folder == nullptr)
    {
        GTEST_SKIP() << "runs only inside SayItOnceAndWriteNothingWhilePlaying";
    }
    const std::filesystem::path dir = folder;
    hedtest::writeTone(dir / "music" / "m.ogg", 2.f);
    hedtest::writeTone(dir / "music" / "g.ogg", 2.f);
    hedtest::writeTextFile(dir / "music" / "playlist.json", R"({"menu": ["m.ogg"], "game": ["g.ogg"]})");
    hedtest::writeTone(dir / "sounds" / "hit.wav", 0.25f);
    yiv::ResourceManager resources;
    ASSERT_TRUE(resources.loadResourceDir<SoundLength>(dir / "music", loadSoundLengthFromFile, {".ogg"}));
    ASSERT_TRUE(resources.loadResourceDir<Playlist>(dir / "music", loadPlaylistFromFile, {".json"}));
    ASSERT_TRUE(resources.loadResourceDir<SoundLength>(dir / "sounds", loadSoundLengthFromFile, {".wav"}));

    MusicPlayer music(resources);
    SoundPlayer sound(resources);
    music.setVolume(50.f);
    sound.setVolume(50.f);
    const off_t afterStart = errorStreamSize();
    ASSERT_GT(afterStart, 0);
    EXPECT_LT(afterStart, 1024) << "the notice and little else";

    // What the screens ask of the players over a second of frames: an effect
    // each frame, a volume slider dragged, focus lost and regained, the menus
    // and a run taking turns.
    for (int frame = 0; frame < 60; ++frame)
    {
        EXPECT_EQ(sound.playSound("hit.wav"), sf::seconds(0.25f)) << "animations are timed by it";
        music.setVolume(static_cast<float>(frame));
        sound.setVolume(static_cast<float>(frame));
        if (frame % 20 == 10)
        {
            music.pause();
            music.resume();
        }
        if (frame % 20 == 0)
        {
            music.switchPlaylist(frame % 40 == 0 ? PlaylistKind::Menu : PlaylistKind::Game);
        }
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_EQ(music.getCurrentTrack(), "m.ogg") << "the tracks are still chosen in turn";
    EXPECT_EQ(errorStreamSize(), afterStart) << "written while playing without a device";

    ALCdevice* device = alcOpenDevice(nullptr);
    hedtest::writeTextFile(dir / deviceOpenedFile, device != nullptr ? "yes" : "no");
    if (device != nullptr)
        alcCloseDevice(device);
}

TEST(PlayersWithoutAudioDevice, SayItOnceAndWriteNothingWhilePlaying)
{
    if (std::getenv(childVariable) != nullptr)
    {
        GTEST_SKIP();
    }
    struct Case
    {
        const char* output;
        // OpenAL's configuration file; the drivers come from it.
        const char* configuration;
        bool deviceOpens;
    };
    const Case cases[] = {
        {"no driver", "[general]\ndrivers=no-such-driver\n", false},
        // Opens, then refuses every sample format the mixer asks of it.
        {"an output that takes no format", "[general]\ndrivers=oss\n[oss]\ndevice=/dev/null\n", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.output);
        hedtest::TempDir dir;
        const std::filesystem::path configuration = dir.path() / "alsoft.conf";
        hedtest::writeTextFile(configuration, c.configuration);
        const std::filesystem::path errors = dir.path() / "stderr.txt";
        const int exitCode = hedtest::runTestInChild(
            "PlayersWithoutAudioDevice.Child", "ALSOFT_",
            {{"ALSOFT_CONF", configuration.string()}, {childVariable, dir.path().string()}}, errors);

        const std::string written = hedtest::readFile(errors);
        EXPECT_EQ(exitCode, 0) << "the run without a device failed; the end of its error stream:\n"
                               << written.substr(written.size() -
                                                 std::min<std::size_t>(written.size(), 3000));
        const std::string notice = "No audio device: playing without sound.\n";
        const auto first = written.find(notice);
        ASSERT_NE(first, std::string::npos) << written;
        EXPECT_EQ(written.find(notice, first + 1), std::string::npos) << "said more than once";
        EXPECT_EQ(hedtest::readFile(dir.path() / deviceOpenedFile), c.deviceOpens ? "yes" : "no")
            << "not the output this case is about";
    }
}

} // namespace
