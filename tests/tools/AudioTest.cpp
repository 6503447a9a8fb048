/*
 * Checks the generated sound effects and music tracks. Each effect in the table must be a 16-bit
 * PCM WAV whose length lies within its bounds and whose peak is loud but below full scale. Each
 * playlist track must be at least 40 seconds long and loop without an audible jump. decode reads
 * samples through SFML for both tests, as interleaved 16-bit values.
 */
#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const fs::path sounds = fs::path(HED_ASSET_DIR) / "sounds";
const fs::path music = fs::path(HED_ASSET_DIR) / "music";

// Bounds in seconds, both inclusive.
struct SoundLength
{
    const char* name;
    float minSeconds;
    float maxSeconds;
};

// Several board animations last exactly as long as their sound: a weapon's
// impact, the launcher's projectile, a combine and a reload. Those must be
// long enough to be seen and short enough not to stall play; the others
// only need to be short effects.
constexpr SoundLength lengths[] = {
    {"GUN01.wav", 0.25f, 1.0f},
    {"wraith_decks_silenced_pistol.wav", 0.2f, 1.0f},
    {"SHOT01.wav", 0.25f, 1.2f},
    {"crossbow.wav", 0.25f, 1.0f},
    {"rocket_explosion.wav", 0.5f, 1.6f},
    {"wraith_decks_launcher.wav", 0.4f, 1.5f},
    {"shotgun_reload.wav", 0.3f, 1.0f},
    {"crafting.wav", 0.3f, 1.0f},
    {"heal.wav", 0.2f, 1.5f},
    {"buzzer.wav", 0.1f, 1.0f},
    {"error.wav", 0.1f, 0.6f},
    {"KEY_DOOR.wav", 0.3f, 2.0f},
    {"crate.wav", 0.2f, 1.5f},
    {"wraithdecks_zombie_growl.wav", 0.3f, 2.0f},
    {"wraithdecks_zombie_growl2.wav", 0.3f, 2.0f},
    {"HU_SMASH.wav", 0.2f, 1.5f},
    {"wraithdecks_dog.wav", 0.3f, 2.0f},
    {"TY_SLICE.wav", 0.3f, 2.0f},
    {"wraithdeck_draw.wav", 0.1f, 0.5f},
    {"wraithdeck_skip.wav", 0.1f, 0.75f},
    {"wraithdecks_paper_crumple.wav", 0.2f, 1.0f},
};

// Reads a little-endian value, so bytes 0x10 0x00 give 16. The offsets used below assume the
// canonical WAV layout, where the fmt chunk follows the RIFF header directly.
std::uint16_t readU16(std::ifstream& in, std::streamoff at)
{
    unsigned char bytes[2]{};
    in.seekg(at);
    in.read(reinterpret_cast<char*>(bytes), 2);
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// EXPECT rather than ASSERT, because ASSERT cannot return from a function that returns a value.
// The vector is cut down to the count that read actually returned.
std::vector<sf::Int16> decode(const fs::path& path, unsigned& channels)
{
    sf::InputSoundFile file;
    EXPECT_TRUE(file.openFromFile(path.string())) << path;
    channels = file.getChannelCount();
    std::vector<sf::Int16> samples(static_cast<std::size_t>(file.getSampleCount()));
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    return samples;
}

} // namespace

TEST(SoundEffects, AreSixteenBitPcmOfAPlayableLength)
{
    for (const auto& sound : lengths)
    {
        SCOPED_TRACE(sound.name);
        std::ifstream in(sounds / sound.name, std::ios::binary);
        ASSERT_TRUE(in);
        // Offset 20 holds the audio format code, and 1 means uncompressed PCM. Offset 34 holds the
        // bits per sample.
        EXPECT_EQ(readU16(in, 20), 1) << "PCM";
        EXPECT_EQ(readU16(in, 34), 16) << "bits per sample";
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromFile((sounds / sound.name).string()));
        const float seconds = file.getDuration().asSeconds();
        EXPECT_GE(seconds, sound.minSeconds);
        EXPECT_LE(seconds, sound.maxSeconds);
        // Audible, and not clipped.
        unsigned channels = 0;
        const auto samples = decode(sounds / sound.name, channels);
        // The abs is taken after widening to int, so -32768 gives 32768. A full-scale sample of
        // either sign therefore fails the upper bound.
        int peak = 0;
        for (const auto s : samples)
        {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // 8000 is about a quarter of full scale (8000 / 32767 ≈ 0.24).
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32767);
    }
}

TEST(Music, PlaylistNamesLongLoopingTracksForMenusAndGames)
{
    std::ifstream in(music / "playlist.json");
    const auto playlist = nlohmann::json::parse(in);
    ASSERT_GE(playlist.at("menu").size(), 2u);
    ASSERT_GE(playlist.at("game").size(), 3u);
    for (const char* list : {"menu", "game"})
    {
        for (const auto& name : playlist.at(list))
        {
            const fs::path path = music / name.get<std::string>();
            SCOPED_TRACE(path.filename().string());
            unsigned channels = 0;
            const auto samples = decode(path, channels);
            ASSERT_GT(channels, 0u);
            // Assumes 44100 Hz. A stereo track needs 2 × 44100 × 40 = 3,528,000 samples.
            EXPECT_GE(static_cast<double>(samples.size()) / channels / 44100.0, 40.0);
            // The loop point joins the end to the start: the jump across it is
            // no larger than the jumps between neighbouring samples near it.
            ASSERT_GT(samples.size(), 1000u * channels);
            int largestStep = 0;
            // Samples are interleaved, so starting at `channels` pairs each sample with the same
            // channel one frame earlier. The scan covers the first 1000 frames and, mirrored, the
            // last 1000.
            for (std::size_t i = channels; i < 1000 * channels; ++i)
            {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - channels]));
                largestStep = std::max(largestStep, std::abs(samples[samples.size() - 1 - i] -
                                                             samples[samples.size() - 1 - i + channels]));
            }
            for (unsigned c = 0; c < channels; ++c)
            {
                // Compares channel c's first sample with its last one, which is where playback
                // jumps when the track loops.
                const int seam = std::abs(samples[c] - samples[samples.size() - channels + c]);
                // 400 is slack over the largest step found, for tracks whose edges are nearly
                // flat.
                EXPECT_LE(seam, largestStep + 400) << "channel " << c;
            }
        }
    }
}
