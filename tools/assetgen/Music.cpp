/*
 * Synthesizes the looping stereo music tracks that the asset generator writes out. Each track
 * function schedules notes, measured in beats, on an Arrangement, which renders every note to a
 * mono buffer through renderVoice. It then pans the note into two channels, adds reverb, keeps the
 * second of two passes and normalizes the peak. The notes take noise seeds from a counter that
 * starts at 100 and rises in the order the notes were added, so the same calls give the same
 * audio. trackRecipes pairs each builder with its file name.
 */
#include "tools/assetgen/Music.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace assetgen
{
namespace
{

// Equal temperament with note 69 at 440 Hz: 57 gives 440 * 2^-1 = 220 Hz, and 45 gives 110 Hz.
float hz(float midi)
{
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

enum class Voice
{
    Pad,
    Bell,
    Bass,
    Pluck,
    Kick,
    Hat,
    Tremolo,
    Wind,
};

// The buffer runs past the note by a tail so the release and filter ringing are kept. After
// `length`, `held` decays as exp(-4 * overtime), so 0.25 s past the end it is e^-1, about 0.37. p1
// to p3 are phase accumulators in cycles, advanced by freq / sampleRate each sample. The seed only
// matters for the noise voices, Hat and Wind.
Samples renderVoice(Voice v, float length, float midi, std::uint32_t seed)
{
    Rng rng(seed);
    Filter f;
    Filter g;
    const float tail = v == Voice::Pad || v == Voice::Tremolo || v == Voice::Wind ? 1.5f : 1.0f;
    Samples s(samplesFor(length + tail));
    const float freq = hz(midi);
    float p1 = 0, p2 = 0, p3 = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        const float held = t < length ? 1.0f : std::exp(-(t - length) * 4.0f);
        float out = 0.0f;
        switch (v)
        {
        case Voice::Pad:
        {
            // Two saws detuned by ±0.3% beat against each other over a triangle an octave down.
            // The swell ramps over 1.2 s and opens the cutoff from 500 to 1000 Hz.
            p1 += freq * 1.003f / sampleRate;
            p2 += freq * 0.997f / sampleRate;
            p3 += freq * 0.5f / sampleRate;
            const float swell = std::min(1.0f, t / 1.2f) * held;
            out = f.lowpass(saw(p1) + saw(p2) + 0.5f * triangle(p3), 500.0f + 500.0f * swell, 0.8f) * swell *
                  0.35f;
            break;
        }
        case Voice::Tremolo:
        {
            p1 += freq / sampleRate;
            p2 += freq * 1.006f / sampleRate;
            // The 7 Hz tremolo swings the gain between 0.2 and 1.0.
            const float trem = 0.6f + 0.4f * std::sin(twoPi * 7.0f * t);
            const float swell = std::min(1.0f, t / 0.4f) * held;
            out = f.lowpass(saw(p1) + saw(p2), 1800.0f, 1.0f) * trem * swell * 0.25f;
            break;
        }
        case Voice::Bell:
        {
            // A music box slightly out of tune: the second partial is flat.
            out = (std::sin(twoPi * freq * t) +
                   0.4f * std::sin(twoPi * freq * 2.76f * t) * adEnv(t, 0.001f, 0.6f) +
                   0.2f * std::sin(twoPi * freq * 5.4f * t) * adEnv(t, 0.001f, 0.2f)) *
                  adEnv(t, 0.002f, 2.2f) * (t < length + 0.8f ? 1.0f : std::exp(-(t - length - 0.8f) * 6.0f));
            break;
        }
        case Voice::Bass:
        {
            p1 += freq / sampleRate;
            out = f.lowpass(saw(p1) + 0.5f * square(p1 * 0.5f), 180.0f + 900.0f * adEnv(t, 0.002f, 0.2f),
                            1.4f) *
                  held * 0.6f;
            break;
        }
        case Voice::Pluck:
        {
            p1 += freq / sampleRate;
            out = f.lowpass(square(p1, 0.25f), 400.0f + 2500.0f * adEnv(t, 0.001f, 0.25f), 2.0f) *
                  adEnv(t, 0.002f, 0.5f) * held * 0.4f;
            break;
        }
        case Voice::Kick:
        {
            // The pitch starts at 135 Hz and falls toward 45 Hz as exp(-30t) dies, about 65 Hz at
            // t = 0.05 s. The midi argument is ignored.
            p1 += (45.0f + 90.0f * std::exp(-t * 30.0f)) / sampleRate;
            out = std::sin(twoPi * p1) * adEnv(t, 0.001f, 0.35f);
            break;
        }
        case Voice::Hat:
        {
            out = f.highpass(rng.noise(), 7000.0f) * adEnv(t, 0.0005f, 0.05f) * 0.5f;
            break;
        }
        case Voice::Wind:
        {
            // The half-sine swell spans the whole buffer, so it starts and ends at zero. The band
            // centre wobbles ±30% around freq at 0.2 Hz.
            const float swell = std::sin(std::numbers::pi_v<float> * std::min(1.0f, t / (length + tail)));
            out = g.bandpass(rng.noise(), freq * (1.0f + 0.3f * std::sin(twoPi * 0.2f * t)), 6.0f) * swell *
                  0.5f;
            break;
        }
        }
        s[i] = out;
    }
    return s;
}

// Collects the notes of one loop and renders it twice, keeping the second
// pass: the tails and the reverb of the first pass ring into its start, so
// the end of the loop flows into its beginning without a seam.
class Arrangement
{
public:
    // For example, 84 bpm with 3 beats and 20 bars gives a beat of about 0.714 s and a loop of 60
    // beats, about 42.9 s.
    Arrangement(float bpm, int beatsPerBar, int bars)
        : beat(60.0f / bpm), barBeats(beatsPerBar),
          loopSeconds(60.0f / bpm * static_cast<float>(beatsPerBar * bars))
    {
    }

    float beatSeconds() const { return beat; }
    int beatsPerBar() const { return barBeats; }

    // Times are converted from beats to seconds here. A pan of -1 is full left, +1 full right, and
    // 0 plays both sides at full gain.
    void note(Voice v, float atBeat, float beats, float midi, float gain, float pan = 0.0f)
    {
        notes.push_back({v, atBeat * beat, beats * beat, midi, gain, pan});
    }

    Track render(float room, float wet) const
    {
        const std::size_t loop = samplesFor(loopSeconds);
        // The buffers hold two loops so that the first pass can ring into the second.
        Samples left(loop * 2, 0.0f);
        Samples right(loop * 2, 0.0f);
        // Because the seeds follow insertion order, reordering note calls changes the noise.
        std::uint32_t seed = 100;
        for (const auto& n : notes)
        {
            const Samples voice = renderVoice(n.voice, n.length, n.midi, seed++);
            for (int pass = 0; pass < 2; ++pass)
            {
                // The second pass places the note one loop later. A start at or beyond the buffer
                // end is skipped.
                const std::size_t at = samplesFor(n.start) + static_cast<std::size_t>(pass) * loop;
                if (at >= left.size())
                {
                    continue;
                }
                // Each copy is cut at the buffer end. Tails of the first pass land in the kept
                // half, which hides the seam, while tails of the second pass past two loops are
                // lost.
                Samples part(voice.begin(),
                             voice.begin() + static_cast<long>(std::min(voice.size(), left.size() - at)));
                // The pan only ever attenuates the far side: with pan 0.5 the left gets gain * 0.5
                // and the right gets gain * 1.
                mixInto(left, part, at, n.gain * (1.0f - std::max(0.0f, n.pan)));
                mixInto(right, part, at, n.gain * (1.0f + std::min(0.0f, n.pan)));
            }
        }
        reverb(left, room, wet);
        // The slightly larger room on the right keeps the two reverbs from matching exactly.
        reverb(right, room * 1.07f, wet);
        Track t{Samples(left.begin() + static_cast<long>(loop), left.end()),
                Samples(right.begin() + static_cast<long>(loop), right.end())};
        float peak = 0.0f;
        for (std::size_t i = 0; i < loop; ++i)
        {
            peak = std::max({peak, std::abs(t.left[i]), std::abs(t.right[i])});
        }
        // This throws if the kept half is all zeros or holds NaN or infinity, since normalizing
        // would then divide by zero or spread the bad value.
        if (!std::isfinite(peak) || peak == 0.0f)
        {
            throw std::logic_error("a track went silent or unstable");
        }
        for (std::size_t i = 0; i < loop; ++i)
        {
            t.left[i] *= 0.8f / peak;
            t.right[i] *= 0.8f / peak;
        }
        return t;
    }

private:
    struct Note
    {
        Voice voice;
        float start;
        float length;
        float midi;
        float gain;
        float pan;
    };
    float beat;
    int barBeats;
    float loopSeconds;
    std::vector<Note> notes;
};

// Midi numbers of a few pitches used below.
constexpr float A2 = 45, C3 = 48, D3 = 50, E3 = 52, F3 = 53, A3 = 57;

Track lullaby()
{
    // A waltz on an old music box over slow pads: A minor, 20 bars.
    Arrangement a(84.0f, 3, 20);
    const float chords[4][3] = {{A3, 60, 64}, {F3, A3, 60}, {D3, F3, A3}, {E3, 56, 59}};
    const float melody[] = {76, 72, 69, 71, 72, 74, 72, 69, 65, 69, 74, 72, 71, 68, 64, 76,
                            77, 76, 74, 72, 71, 69, 68, 71, 69, 72, 76, 81, 80, 76, 71, 68};
    for (int bar = 0; bar < 20; ++bar)
    {
        // The chord changes every two bars and the four chords cycle every eight bars.
        const auto& c = chords[(bar / 2) % 4];
        for (int k = 0; k < 3; ++k)
        {
            if (bar % 2 == 0)
            {
                // Each pad lasts 6 beats, two bars, one octave below the chord, spread at pans
                // -0.4, 0 and 0.4.
                a.note(Voice::Pad, static_cast<float>(bar * 3), 6.0f, c[k] - 12.0f, 0.25f, (k - 1) * 0.4f);
            }
        }
        if (bar >= 2 && bar < 18)
        {
            // Bars 2 to 17 give m = 0 to 30, so every one of the 32 melody notes is used exactly
            // once.
            const int m = (bar - 2) * 2;
            a.note(Voice::Bell, static_cast<float>(bar * 3), 1.5f, melody[m % 32], 0.35f, 0.2f);
            a.note(Voice::Bell, static_cast<float>(bar * 3) + 1.5f, 1.5f, melody[(m + 1) % 32], 0.3f, -0.2f);
        }
        // On the third beat, the chord root plays an octave up.
        a.note(Voice::Bell, static_cast<float>(bar * 3) + 2.0f, 0.5f, c[0] + 12.0f, 0.12f, 0.5f);
    }
    return a.render(1.2f, 0.4f);
}

Track corridor()
{
    // A cold drone on D with wind, and a few low notes falling in the dark.
    Arrangement a(60.0f, 4, 11);
    for (int bar = 0; bar < 11; bar += 1)
    {
        // At 60 bpm a beat is 1 s. The 4.5-beat drone overlaps the next bar, so the drone never
        // drops out.
        a.note(Voice::Pad, static_cast<float>(bar * 4), 4.5f, D3 - 12.0f, 0.35f, 0.0f);
        if (bar % 2 == 0)
        {
            a.note(Voice::Pad, static_cast<float>(bar * 4), 8.0f, bar % 4 == 0 ? A2 + 12.0f : 63.0f - 12.0f,
                   0.2f, 0.5f);
        }
        // The wind pitch steps through (bar * 5) % 7; bar 3 gives 15 % 7 = 1, so pitch 73. The
        // side alternates each bar.
        a.note(Voice::Wind, static_cast<float>(bar * 4), 3.0f, 72.0f + static_cast<float>((bar * 5) % 7),
               0.18f, bar % 2 == 0 ? -0.6f : 0.6f);
    }
    const float falls[] = {62, 61, 57, 58, 62, 65, 64, 61};
    for (int k = 0; k < 8; ++k)
    {
        // The notes fall on beats 4, 9, ... 39, all inside the 44-beat loop.
        a.note(Voice::Bell, static_cast<float>(4 + k * 5), 2.0f, falls[k] - 12.0f, 0.3f, (k % 3 - 1) * 0.5f);
    }
    return a.render(1.5f, 0.5f);
}

Track basement()
{
    // A heartbeat under a creeping bass figure: A minor with a flat second.
    Arrangement a(100.0f, 4, 18);
    // E3 - 12.0f + 12.0f equals E3, which is 52.
    const float riff[] = {A2, A2, C3, A2, 46, A2, E3 - 12.0f + 12.0f, 44};
    for (int bar = 0; bar < 18; ++bar)
    {
        const float b = static_cast<float>(bar * 4);
        // The Kick voice ignores the pitch argument. Hits at 0, 0.4, 2 and 2.4 beats form the
        // heartbeat's double beats.
        a.note(Voice::Kick, b, 0.2f, 0, 0.9f);
        a.note(Voice::Kick, b + 0.4f, 0.2f, 0, 0.6f);
        a.note(Voice::Kick, b + 2.0f, 0.2f, 0, 0.9f);
        a.note(Voice::Kick, b + 2.4f, 0.2f, 0, 0.6f);
        if (bar >= 2)
        {
            for (int k = 0; k < 8; ++k)
            {
                a.note(Voice::Bass, b + static_cast<float>(k) * 0.5f, 0.4f, riff[k], 0.35f);
            }
        }
        for (int k = 0; k < 4; ++k)
        {
            a.note(Voice::Hat, b + static_cast<float>(k) + 0.5f, 0.1f, 0, 0.25f, 0.4f);
        }
        if (bar % 4 == 2)
        {
            // This fires on bars 2, 6, 10 and 14 and lasts two bars. It plays 69 on bars 2 and 10
            // and 70 on bars 6 and 14.
            a.note(Voice::Tremolo, b, 8.0f, bar % 8 == 2 ? 69.0f : 70.0f, 0.2f, -0.4f);
            a.note(Voice::Tremolo, b, 8.0f, 75.0f, 0.12f, 0.4f);
        }
        // Halfway through, a broken music box answers the heartbeat.
        if (bar >= 8 && bar < 16)
        {
            const float motif[] = {81, 80, 76, 77, 72, 71, 69, 70};
            a.note(Voice::Bell, b + 1.0f, 1.0f, motif[bar - 8], 0.16f, bar % 2 ? 0.5f : -0.5f);
        }
    }
    return a.render(0.8f, 0.3f);
}

Track pulse()
{
    // Driving eighths in E minor with a tritone that never resolves.
    Arrangement a(120.0f, 4, 22);
    const float roots[] = {40, 40, 46, 43, 40, 40, 46, 47};
    for (int bar = 0; bar < 22; ++bar)
    {
        const float b = static_cast<float>(bar * 4);
        const float root = roots[bar % 8];
        for (int k = 0; k < 8; ++k)
        {
            // Eighths 3 and 7 of each bar jump up an octave.
            a.note(Voice::Bass, b + static_cast<float>(k) * 0.5f, 0.35f,
                   root + (k == 3 || k == 7 ? 12.0f : 0.0f), 0.3f);
            // The hats fall a sixteenth after each eighth, louder on the odd ones.
            a.note(Voice::Hat, b + static_cast<float>(k) * 0.5f + 0.25f, 0.1f, 0, k % 2 ? 0.2f : 0.1f, -0.3f);
        }
        a.note(Voice::Kick, b, 0.2f, 0, 0.8f);
        a.note(Voice::Kick, b + 1.5f, 0.2f, 0, 0.5f);
        a.note(Voice::Kick, b + 2.0f, 0.2f, 0, 0.8f);
        if (bar >= 4 && bar % 2 == 0)
        {
            // These play from bar 4 on even bars: two octaves above the root, and six semitones
            // higher still on the right.
            a.note(Voice::Tremolo, b, 8.0f, root + 24.0f, 0.15f, -0.5f);
            a.note(Voice::Tremolo, b, 8.0f, root + 30.0f, 0.12f, 0.5f);
        }
        if (bar >= 8 && bar < 20)
        {
            a.note(Voice::Pluck, b + 3.0f, 0.5f, root + 36.0f, 0.2f, 0.3f);
            a.note(Voice::Pluck, b + 3.5f, 0.5f, root + 37.0f, 0.2f, -0.3f);
        }
    }
    return a.render(0.6f, 0.25f);
}

Track laboratory()
{
    // A cold sequencer arpeggio with clashing seconds, ticking like a clock.
    Arrangement a(90.0f, 4, 16);
    const float arp[4][4] = {{57, 60, 64, 65}, {56, 60, 63, 64}, {57, 61, 64, 65}, {55, 58, 62, 63}};
    for (int bar = 0; bar < 16; ++bar)
    {
        const float b = static_cast<float>(bar * 4);
        const auto& c = arp[(bar / 2) % 4];
        for (int k = 0; k < 16; ++k)
        {
            // The index (k * 3) % 4 cycles 0, 3, 2, 1 through the chord, and every eighth step
            // jumps an octave.
            a.note(Voice::Pluck, b + static_cast<float>(k) * 0.25f, 0.2f,
                   c[(k * 3) % 4] + (k % 8 == 7 ? 12.0f : 0.0f), 0.25f, (k % 2 ? 0.35f : -0.35f));
        }
        for (int k = 0; k < 4; ++k)
        {
            a.note(Voice::Hat, b + static_cast<float>(k), 0.1f, 0, 0.3f, 0.0f);
        }
        if (bar % 2 == 0)
        {
            a.note(Voice::Pad, b, 8.0f, c[0] - 24.0f, 0.4f, 0.0f);
        }
        // This fires on bars 7, 11 and 15.
        if (bar >= 4 && bar % 4 == 3)
        {
            a.note(Voice::Kick, b + 3.0f, 0.2f, 0, 0.8f);
            a.note(Voice::Bell, b + 3.0f, 2.0f, c[3] + 12.0f, 0.25f, 0.4f);
        }
    }
    return a.render(1.0f, 0.35f);
}

} // namespace

// The true flag marks the two menu tracks and false the three game tracks. The functions run only
// when the recipe's builder is called.
std::vector<TrackRecipe> trackRecipes()
{
    // The player's shared counter stands at 1 when the main menu first asks
    // for music and at 2 when the first scenario starts, so the music box
    // opens the menus and the heartbeat the first game.
    return {
        {"menu_cold_corridor.ogg", true, corridor},
        {"menu_music_box.ogg", true, lullaby},
        {"game_pulse.ogg", false, pulse},
        {"game_laboratory.ogg", false, laboratory},
        {"game_basement_heartbeat.ogg", false, basement},
    };
}

} // namespace assetgen
