#include "services/SoundPlayer.hpp"

#include "AssetTreeFixture.hpp"
#include "framework/ResourceManager.hpp"
#include "services/ResourceLoaders.hpp"
#include "support/ChildTestRun.hpp"
#include "support/FileContents.hpp"
#include "support/TempDir.hpp"
#include "support/WaitFor.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/Clock.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;

yiv::ResourceManager loadSounds(const std::filesystem::path& folder)
{
    yiv::ResourceManager resources;
    const auto loaded = resources.loadResourceDir<sf::SoundBuffer>(folder, loadSoundFromFile, {".wav"});
    if (!loaded)
    {
        throw std::runtime_error(loaded.error().message);
    }
    return resources;
}

TEST(SoundPlayer, EachEffectReturnsItsOwnLengthAndANewOneTakesTheVoiceFromItsStart)
{
    // Both long enough that neither ends while the test looks, however slow the
    // machine.
    hedtest::TempDir dir;
    hedtest::writeTone(dir.path() / "first.wav", 5.f);
    hedtest::writeTone(dir.path() / "second.wav", 6.f);
    yiv::ResourceManager resources = loadSounds(dir.path());
    SoundPlayer player(resources);
    ASSERT_NE(player.getSound(), nullptr) << "the null driver is a device";

    EXPECT_EQ(player.playSound("first.wav"), sf::seconds(5.f));
    EXPECT_EQ(player.getSound()->getStatus(), sf::SoundSource::Playing);
    const sf::Time playedBefore = sf::milliseconds(300);
    ASSERT_TRUE(hedtest::waitFor([&] { return player.getSound()->getPlayingOffset() >= playedBefore; }));

    const sf::Clock sinceSecond;
    EXPECT_EQ(player.playSound("second.wav"), sf::seconds(6.f));
    EXPECT_EQ(player.getSound()->getBuffer(), &resources.get<sf::SoundBuffer>("second.wav"));
    EXPECT_EQ(player.getSound()->getStatus(), sf::SoundSource::Playing);
    // From its own start, not from where the first one was.
    EXPECT_LT(player.getSound()->getPlayingOffset(), sinceSecond.getElapsedTime() + sf::milliseconds(100));
}

TEST(SoundPlayer, VolumeIsKeptAcrossEffects)
{
    hedtest::TempDir dir;
    hedtest::writeTone(dir.path() / "a.wav", 0.1f);
    yiv::ResourceManager resources = loadSounds(dir.path());
    SoundPlayer player(resources);
    ASSERT_NE(player.getSound(), nullptr);

    player.setVolume(25.f);
    player.playSound("a.wav");
    EXPECT_FLOAT_EQ(player.getSound()->getVolume(), 25.f);

    // From a hand-edited settings file: the slider never gives these.
    const std::pair<float, float> cases[] = {{-5.f, 0.f}, {1e9f, 100.f}, {100.f, 100.f}};
    for (const auto& [given, heard] : cases)
    {
        player.setVolume(given);
        player.playSound("a.wav");
        EXPECT_FLOAT_EQ(player.getSound()->getVolume(), heard) << given;
        EXPECT_FLOAT_EQ(player.getVolume(), heard) << given;
    }
}

TEST(SoundPlayer, AnEffectThatIsNotLoadedThrowsWithItsId)
{
    yiv::ResourceManager resources;
    SoundPlayer player(resources);
    try
    {
        player.playSound("heal.wav");
        FAIL() << "played an effect that is not loaded";
    }
    catch (const yiv::Exception& exception)
    {
        EXPECT_THAT(exception.what(), HasSubstr("Resource with id 'heal.wav' is not loaded."));
    }
}

// Read this way where no audio device is open: the effect's length is the one
// the loaded buffer would give, and a file that is no sound is still an error
// naming it.
TEST(SoundLengthLoader, GivesTheLengthOfAnEffectOrATrackAndRefusesWhatIsNoSound)
{
    hedtest::TempDir dir;
    hedtest::writeTone(dir.path() / "effect.wav", 0.25f);
    hedtest::writeTone(dir.path() / "track.ogg", 1.5f);
    hedtest::writeTextFile(dir.path() / "broken.wav", "RIFF but no sound");
    std::filesystem::create_directory(dir.path() / "folder.wav");

    const auto effect = loadSoundLengthFromFile(dir.path() / "effect.wav");
    ASSERT_TRUE(effect.has_value());
    EXPECT_EQ(effect->duration, loadSoundFromFile(dir.path() / "effect.wav")->getDuration());
    const auto track = loadSoundLengthFromFile(dir.path() / "track.ogg");
    ASSERT_TRUE(track.has_value());
    EXPECT_NEAR(track->duration.asSeconds(), 1.5f, 0.01f);
    for (const char* name : {"broken.wav", "folder.wav", "missing.wav"})
    {
        const auto refused = loadSoundLengthFromFile(dir.path() / name);
        ASSERT_FALSE(refused.has_value()) << name;
        EXPECT_THAT(refused.error().message, HasSubstr((dir.path() / name).string()));
    }
}

// OpenAL reads its configuration once per process, so the recorded run happens
// in a child: this same program, started with the wave driver writing the
// mixed output to a file, runs only RecordedChild.
constexpr const char* childVariable = "HED_SOUND_RECORDING_DIR";

TEST(SoundPlayerRecording, RecordedChild)
{
    const char* folder = std::getenv(childVariable);
    if (folder == nullptr)
    {
        GTEST_SKIP() << "runs only inside OneVoiceIsHeard";
    }
    const std::filesystem::path dir = folder;
    yiv::ResourceManager resources = loadSounds(dir / "sounds");
    SoundPlayer player(resources);
    ASSERT_NE(player.getSound(), nullptr);
    player.playSound("long.wav");
    ASSERT_TRUE(
        hedtest::waitFor([&] { return player.getSound()->getPlayingOffset() >= sf::milliseconds(150); }));
    // How much of the first effect the recording can hold: up to where it was
    // cut off, however long this thread was held up on the way there.
    const sf::Clock sinceOffset;
    const sf::Time cut = player.getSound()->getPlayingOffset();
    player.playSound("short.wav");
    const sf::Time firstHeard = cut + sinceOffset.getElapsedTime();
    hedtest::writeTextFile(dir / "first-heard.txt", std::to_string(firstHeard.asSeconds()));
    // The second effect is in the recording once it has played out; the wait
    // after it is long enough for more of the first to be heard had it gone on.
    ASSERT_TRUE(hedtest::waitFor([&] { return player.getSound()->getStatus() == sf::SoundSource::Stopped; }));
    std::this_thread::sleep_for(1200ms);
}

TEST(SoundPlayerRecording, OneVoiceIsHeard)
{
    if (std::getenv(childVariable) != nullptr)
    {
        GTEST_SKIP();
    }
    hedtest::TempDir dir;
    // A long effect cut off by a short one: if the first went on, the recording
    // would hold all of it.
    hedtest::writeTone(dir.path() / "sounds" / "long.wav", 2.f);
    hedtest::writeTone(dir.path() / "sounds" / "short.wav", 0.1f);
    const std::filesystem::path recording = dir.path() / "output.wav";
    hedtest::writeTextFile(dir.path() / "alsoft.conf",
                           "[general]\ndrivers=wave\nsample-type=int16\nchannels=mono\n"
                           "[wave]\nfile=" +
                               recording.string() + "\n");

    const int exitCode = hedtest::runTestInChild("SoundPlayerRecording.RecordedChild", "ALSOFT_",
                                                 {{"ALSOFT_DRIVERS", "wave"},
                                                  {"ALSOFT_CONF", (dir.path() / "alsoft.conf").string()},
                                                  {childVariable, dir.path().string()}});
    ASSERT_EQ(exitCode, 0) << "the recording run failed";

    sf::InputSoundFile file;
    ASSERT_TRUE(file.openFromFile(recording.string()));
    std::vector<sf::Int16> samples(file.getSampleCount());
    samples.resize(file.read(samples.data(), samples.size()));
    std::size_t loud = 0;
    for (const sf::Int16 sample : samples)
    {
        loud += std::abs(sample) > 1000 ? 1 : 0;
    }
    const float heard =
        static_cast<float>(loud) / static_cast<float>(file.getSampleRate() * file.getChannelCount());
    // The start of the first effect and all of the second, 0.1 s, with room for
    // the mixer's period and the quiet samples around each zero crossing.
    const float firstHeard = std::stof(hedtest::readFile(dir.path() / "first-heard.txt"));
    EXPECT_GT(heard, 0.2f);
    EXPECT_LT(heard, firstHeard + 0.1f + 0.15f);
}

} // namespace
