/*
 * Implements the synthesiser's waveforms, mixing, level control and reverb, and the writers that
 * turn float buffers into 16-bit files: mono WAV is written byte by byte, and stereo Ogg goes
 * through SFML's output sound file. Effects are assembled with mixInto, shaped by reverb and
 * saturate, then levelled by normalise, which always finishes with fadeEdges. toPcm clamps every
 * sample to [-1, 1] before conversion, so any level left above 1 clips.
 */
#include "tools/assetgen/Synth.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace assetgen
{

float saw(float phase)
{
    // Maps the fractional part of phase onto -1 to 1, so phase may grow without bound; for
    // example, 3.25 gives -0.5.
    return 2.0f * (phase - std::floor(phase)) - 1.0f;
}

float square(float phase, float duty)
{
    return phase - std::floor(phase) < duty ? 1.0f : -1.0f;
}

float triangle(float phase)
{
    const float p = phase - std::floor(phase);
    // Gives +1 at phase 0 and 1, and -1 at phase 0.5.
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

void mixInto(Samples& dst, const Samples& src, std::size_t at, float gain)
{
    // When at + src.size() runs past the end, dst grows with zeros first, so callers may mix past
    // the end or into an empty buffer.
    if (dst.size() < at + src.size())
    {
        dst.resize(at + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        dst[at + i] += src[i] * gain;
    }
}

void normalise(Samples& s, float peak)
{
    float m = 0.0f;
    for (float v : s)
    {
        // A NaN or infinity anywhere aborts generation instead of being scaled into the output.
        if (!std::isfinite(v))
        {
            throw std::logic_error("a sound went unstable");
        }
        m = std::max(m, std::abs(v));
    }
    // A silent buffer keeps its zeros, because dividing by m = 0 would fill it with NaN.
    if (m > 0.0f)
    {
        for (float& v : s)
        {
            v *= peak / m;
        }
    }
    // Every normalised sound ends with a 10 ms (441-sample) linear fade.
    fadeEdges(s, 0.0f, 0.01f);
}

void saturate(Samples& s, float drive)
{
    normalise(s, 1.0f);
    // Dividing by tanh(drive) lands a full-scale sample on exactly 0.9. With drive 2.5, scale ≈
    // 0.912, and a half-scale sample becomes tanh(1.25) × 0.912 ≈ 0.774.
    const float scale = 0.9f / std::tanh(drive);
    for (float& v : s)
    {
        v = std::tanh(v * drive) * scale;
    }
}

void fadeEdges(Samples& s, float fadeIn, float fadeOut)
{
    const std::size_t in = std::min(s.size(), samplesFor(fadeIn));
    const std::size_t out = std::min(s.size(), samplesFor(fadeOut));
    for (std::size_t i = 0; i < in; ++i)
    {
        s[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i)
    {
        // The last sample gets a factor of 0, so the buffer ends in silence.
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void reverb(Samples& s, float room, float mix)
{
    const float combTimes[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
    const float allpassTimes[] = {0.005f, 0.0017f};
    Samples wet(s.size(), 0.0f);
    for (float t : combTimes)
    {
        // Each comb's delay grows with room: at room 0.5 it is twice the base time, so 0.0297 s
        // becomes 0.0594 s, or 2619 samples.
        const std::size_t d = samplesFor(t * room / 0.5f + t);
        // Each pass through d samples multiplies by g, so a circulating echo falls to 1/1000 after
        // room × 2 seconds.
        const float g = std::pow(0.001f, static_cast<float>(d) / (room * 2.0f * sampleRate));
        Samples line(d, 0.0f);
        std::size_t k = 0;
        float damp = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i)
        {
            const float out = line[k];
            // A one-pole lowpass in the feedback darkens each repeat.
            damp = out * 0.6f + damp * 0.4f;
            line[k] = s[i] + damp * g;
            wet[i] += out * 0.25f;
            k = (k + 1) % d;
        }
    }
    for (float t : allpassTimes)
    {
        // The two allpass stages spread the comb echoes in time without changing their overall
        // spectrum.
        const std::size_t d = samplesFor(t);
        Samples line(d, 0.0f);
        std::size_t k = 0;
        for (float& v : wet)
        {
            const float buffered = line[k];
            const float in = v + buffered * 0.5f;
            line[k] = in;
            v = buffered - in * 0.5f;
            k = (k + 1) % d;
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        s[i] = s[i] * (1.0f - mix) + wet[i] * mix;
    }
}

namespace
{

std::vector<sf::Int16> toPcm(const Samples& s)
{
    std::vector<sf::Int16> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        pcm[i] = static_cast<sf::Int16>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

} // namespace

void writeWav(const std::filesystem::path& path, const Samples& s)
{
    // Written by hand rather than through a sound buffer, which would open an
    // audio device just to hold the samples.
    const auto pcm = toPcm(s);
    // Each 16-bit mono sample takes two bytes.
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
        {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&](std::uint32_t v)
    {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t)
    {
        for (int i = 0; i < 4; ++i)
        {
            out.push_back(static_cast<std::uint8_t>(t[i]));
        }
    };
    tag("RIFF");
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the fmt chunk and
    // 8 for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(sampleRate);
    // Byte rate and block align for 16-bit mono: 2 bytes per frame, so sampleRate × 2 bytes a
    // second.
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (const sf::Int16 v : pcm)
    {
        // Writes each sample as little-endian two's complement, as 16-bit PCM WAV requires.
        u16(static_cast<std::uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file)
    {
        throw std::runtime_error("could not write " + path.string());
    }
}

void openOgg(sf::OutputSoundFile& file, const std::filesystem::path& path)
{
    // Two channels at sampleRate, to match the frames that writeOgg interleaves.
    if (!file.openFromFile(path.string(), sampleRate, 2))
    {
        throw std::runtime_error("could not write " + path.string());
    }
}

void writeOgg(sf::OutputSoundFile& file, const Samples& left, const Samples& right)
{
    const auto l = toPcm(left);
    const auto r = toPcm(right);
    // Left and right are interleaved frame by frame, and the length follows left, so right must
    // hold at least as many samples.
    std::vector<sf::Int16> interleaved(l.size() * 2);
    for (std::size_t i = 0; i < l.size(); ++i)
    {
        interleaved[2 * i] = l[i];
        interleaved[2 * i + 1] = r[i];
    }
    file.write(interleaved.data(), interleaved.size());
}

} // namespace assetgen
