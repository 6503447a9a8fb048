#pragma once

// The small synthesiser behind every sound effect and track: oscillators,
// noise, a resonant filter, envelopes and a reverb, all on mono float
// buffers. Its random numbers come from its own generator, never the C
// library's, so every run gives the same samples.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace sf
{
class OutputSoundFile;
}

namespace assetgen
{

inline constexpr int sampleRate = 44100;
inline constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

class Rng
{
public:
    explicit Rng(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform in [-1, 1).
    float noise() { return static_cast<float>(next() >> 8) / 8388608.0f - 1.0f; }
    float uniform(float lo, float hi)
    {
        return lo + (hi - lo) * static_cast<float>(next() >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state;
};

// Chamberlin state-variable filter; `cutoff` in hertz, `q` above 0.5.
class Filter
{
public:
    float lowpass(float in, float cutoff, float q = 0.7f)
    {
        step(in, cutoff, q);
        return low;
    }
    float bandpass(float in, float cutoff, float q = 2.0f)
    {
        step(in, cutoff, q);
        return band;
    }
    float highpass(float in, float cutoff, float q = 0.7f)
    {
        step(in, cutoff, q);
        return high;
    }

private:
    void step(float in, float cutoff, float q)
    {
        // Two passes per sample at twice the rate keep the filter stable up
        // to high cutoffs.
        const float limited = std::clamp(cutoff, 20.0f, sampleRate * 0.45f);
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * limited / (2.0f * sampleRate));
        for (int i = 0; i < 2; ++i)
        {
            low += f * band;
            high = in - low - band / q;
            band += f * high;
        }
    }
    float low = 0, band = 0, high = 0;
};

inline std::size_t samplesFor(float seconds)
{
    return static_cast<std::size_t>(seconds * sampleRate);
}

inline float seconds(std::size_t i)
{
    return static_cast<float>(i) / sampleRate;
}

// Attack-decay envelope: linear attack, exponential decay with `decay` the
// time to fall to about 1/1000.
inline float adEnv(float t, float attack, float decay)
{
    if (t < attack)
    {
        return t / attack;
    }
    return std::exp(-6.9f * (t - attack) / decay);
}

float saw(float phase);
float square(float phase, float duty = 0.5f);
float triangle(float phase);

// Mixes `src` into `dst` from sample `at`, growing `dst` when needed.
void mixInto(Samples& dst, const Samples& src, std::size_t at, float gain = 1.0f);
// Scales so the loudest sample reaches `peak`, and fades the last few
// milliseconds so no effect ends on a click.
void normalise(Samples& s, float peak = 0.9f);
void fadeEdges(Samples& s, float fadeIn, float fadeOut);
// Soft clipping after normalising: makes a short peak of a blast carry more
// body without raising its peak.
void saturate(Samples& s, float drive);
// A Schroeder reverb that runs over the buffer in place.
void reverb(Samples& s, float roomSeconds, float mix);

void writeWav(const std::filesystem::path& path, const Samples& s);
// Opening the Ogg file draws its stream serial from std::rand(), which the
// generator never seeds: opening the files one after the other in a fixed
// order keeps every byte the same. Writing may then run on any thread.
void openOgg(sf::OutputSoundFile& file, const std::filesystem::path& path);
void writeOgg(sf::OutputSoundFile& file, const Samples& left, const Samples& right);

} // namespace assetgen
