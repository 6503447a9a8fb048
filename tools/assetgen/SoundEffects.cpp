/*
 * Builds each sound effect as a mono float buffer from the synthesiser's primitives, and
 * makeSoundEffects pairs each buffer with its file name in a fixed order. Shared recipes such as
 * gunshot, click, growl, swing and cardSwoosh take parameters and are reused: launcher and slice
 * mix in a gunshot, smash mixes in a growl, and several effects place clicks at fixed offsets with
 * mixInto. Each recipe seeds its own Rng with a fixed number, so every run yields the same
 * samples. Most recipes end with normalise, or with saturate, which normalises first.
 */
#include "tools/assetgen/SoundEffects.hpp"

#include <algorithm>

namespace assetgen
{
namespace
{

// A gunshot: a crack of bright noise over a falling low thump, with a tail
// of room sound. `size` scales the body and the length.
Samples gunshot(std::uint32_t seed, float length, float crackCutoff, float thumpHz, float size)
{
    Rng rng(seed);
    Filter crack;
    Filter body;
    Samples s(samplesFor(length));
    float phase = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        const float n = rng.noise();
        // The crack's cutoff falls toward 400 Hz with a time constant of 1/6 s: a crackCutoff of
        // 7000 Hz is about 7000 × e^-0.6 + 400 ≈ 4240 Hz after 0.1 s.
        const float c = crack.lowpass(n, crackCutoff * std::exp(-t * 6.0f) + 400.0f, 0.8f) *
                        adEnv(t, 0.0005f, 0.12f * size);
        // Phase is accumulated as frequency over sampleRate per sample, so the thump glides
        // smoothly from thumpHz + 35 Hz down to 35 Hz without jumps in the waveform.
        phase += (thumpHz * std::exp(-t * 9.0f) + 35.0f) / sampleRate;
        const float thump = std::sin(twoPi * phase) * adEnv(t, 0.001f, 0.25f * size);
        const float tail = body.bandpass(n, 700.0f, 0.9f) * adEnv(t, 0.01f, length * 0.8f) * 0.35f;
        s[i] = c * 1.2f + thump * 0.9f + tail;
    }
    // The room size and the crack and thump decays all scale with size, so a size of 1.8 rings
    // longer than 1.0; saturate then leaves the peak at 0.9.
    reverb(s, 0.35f * size, 0.22f);
    saturate(s, 2.5f);
    return s;
}

// A short noise burst through a resonant band at cutoff, where a higher q narrows it toward a
// pitched tick. The decay reaches 1/1000 at 60% of length, so the burst has died before the buffer
// ends.
Samples click(std::uint32_t seed, float length, float cutoff, float q)
{
    Rng rng(seed);
    Filter f;
    Samples s(samplesFor(length));
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        s[i] = f.bandpass(rng.noise(), cutoff, q) * adEnv(seconds(i), 0.0003f, length * 0.6f);
    }
    return s;
}

Samples silenced()
{
    Rng rng(2);
    Filter f;
    Filter g;
    Samples s(samplesFor(0.32f));
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        const float n = rng.noise();
        s[i] = f.lowpass(n, 2200.0f * std::exp(-t * 10.0f) + 300.0f, 1.2f) * adEnv(t, 0.002f, 0.12f) +
               g.highpass(n, 5000.0f) * adEnv(t, 0.0005f, 0.03f) * 0.3f;
    }
    mixInto(s, click(3, 0.05f, 3500.0f, 6.0f), samplesFor(0.09f), 0.25f); // the slide cycling
    // A peak of 0.7 sits below the 0.9 that saturate leaves on the gunshots.
    normalise(s, 0.7f);
    return s;
}

Samples crossbow()
{
    Rng rng(4);
    Samples s(samplesFor(0.55f));
    Filter whoosh;
    float phase = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        // The pitch slides down by 60 Hz a second, from 180 Hz to about 147 Hz at the 0.55 s end.
        phase += (180.0f - 60.0f * t) / sampleRate;
        const float twang =
            (saw(phase) * 0.6f + std::sin(twoPi * phase * 2.0f) * 0.4f) * adEnv(t, 0.001f, 0.35f);
        // The whoosh band rises from 900 Hz to about 2275 Hz over the 0.55 s.
        const float air = whoosh.bandpass(rng.noise(), 900.0f + 2500.0f * t, 3.0f) * adEnv(t, 0.04f, 0.25f);
        s[i] = twang * 0.6f + air * 0.8f;
    }
    mixInto(s, click(5, 0.04f, 2000.0f, 4.0f), 0, 0.8f);
    mixInto(s, click(6, 0.08f, 600.0f, 3.0f), samplesFor(0.33f), 1.2f); // the bolt lands
    normalise(s);
    return s;
}

Samples explosion(std::uint32_t seed, float length)
{
    Rng rng(seed);
    Filter f;
    Filter rumble;
    Samples s(samplesFor(length));
    float phase = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        const float n = rng.noise();
        // Crackle: sparse loud grains over the roar.
        const float grain = (rng.next() % 900 == 0) ? rng.noise() * 3.0f : 0.0f;
        const float roar = f.lowpass(n + grain, 3000.0f * std::exp(-t * 3.0f) + 150.0f, 0.9f) *
                           adEnv(t, 0.004f, length * 0.7f);
        // The boom glides from 88 Hz toward 28 Hz, more slowly than the gunshot's thump.
        phase += (60.0f * std::exp(-t * 2.0f) + 28.0f) / sampleRate;
        const float boom = std::sin(twoPi * phase) * adEnv(t, 0.003f, length * 0.6f);
        s[i] = roar * 1.3f + boom + rumble.lowpass(n, 120.0f) * adEnv(t, 0.05f, length) * 2.0f;
    }
    reverb(s, 0.8f, 0.3f);
    saturate(s, 2.5f);
    return s;
}

Samples launcher()
{
    Rng rng(8);
    Filter f;
    Filter hiss;
    Samples s(samplesFor(0.9f));
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        const float n = rng.noise();
        // The tail factor is 1 until 0.75 s, then falls linearly to 0 at the 0.9 s end; for
        // example, it is 0.5 at 0.825 s.
        const float env = adEnv(t, 0.01f, 0.9f) * (t < 0.75f ? 1.0f : (0.9f - t) / 0.15f);
        s[i] =
            f.bandpass(n, 400.0f + 2200.0f * t, 2.5f) * env * 1.2f + hiss.highpass(n, 4000.0f) * env * 0.25f;
    }
    // A small gunshot of size 0.6 at sample 0 gives the opening its bang.
    mixInto(s, gunshot(9, 0.25f, 3000.0f, 90.0f, 0.6f), 0, 0.5f);
    normalise(s);
    return s;
}

Samples reload()
{
    // Four clicks at 20, 90, 340 and 430 ms form two close pairs. The last click ends at 0.49 s,
    // well inside the 0.65 s buffer.
    Samples s(samplesFor(0.65f));
    mixInto(s, click(10, 0.07f, 1800.0f, 5.0f), samplesFor(0.02f), 1.0f);
    mixInto(s, click(11, 0.05f, 3200.0f, 8.0f), samplesFor(0.09f), 0.6f);
    mixInto(s, click(12, 0.09f, 1300.0f, 4.0f), samplesFor(0.34f), 1.2f);
    mixInto(s, click(13, 0.06f, 2600.0f, 7.0f), samplesFor(0.43f), 0.8f);
    reverb(s, 0.2f, 0.15f);
    normalise(s);
    return s;
}

Samples crafting()
{
    Rng rng(14);
    Samples s(samplesFor(0.75f));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        // Rustling: noise swelling in short bursts.
        const float bursts = 0.5f + 0.5f * std::sin(twoPi * 9.0f * t);
        s[i] = f.bandpass(rng.noise(), 2500.0f, 1.5f) * bursts * adEnv(t, 0.05f, 0.6f) * 0.5f;
    }
    mixInto(s, click(15, 0.05f, 2200.0f, 6.0f), samplesFor(0.45f), 1.0f);
    Samples chime(samplesFor(0.3f));
    for (std::size_t i = 0; i < chime.size(); ++i)
    {
        const float t = seconds(i);
        chime[i] =
            (std::sin(twoPi * 1318.5f * t) + 0.5f * std::sin(twoPi * 1975.5f * t)) * adEnv(t, 0.002f, 0.25f);
    }
    // The chime enters at 0.5 s, just after the click at 0.45 s.
    mixInto(s, chime, samplesFor(0.5f), 0.35f);
    normalise(s, 0.8f);
    return s;
}

Samples heal()
{
    Samples s(samplesFor(1.2f));
    // The four notes enter 90 ms apart, at 0, 90, 180 and 270 ms. Each lasts 0.7 s, so the last
    // ends at 0.97 s, inside the 1.2 s buffer.
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int k = 0; k < 4; ++k)
    {
        Samples n(samplesFor(0.7f));
        for (std::size_t i = 0; i < n.size(); ++i)
        {
            const float t = seconds(i);
            n[i] = (std::sin(twoPi * notes[k] * t) + 0.3f * std::sin(twoPi * notes[k] * 2.0f * t)) *
                   adEnv(t, 0.01f, 0.6f);
        }
        mixInto(s, n, samplesFor(0.09f * static_cast<float>(k)), 0.5f);
    }
    reverb(s, 0.6f, 0.35f);
    normalise(s, 0.7f);
    return s;
}

Samples buzzer()
{
    Samples s(samplesFor(0.45f));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        // The level rises to full over 5 ms, holds until 0.4 s, then falls linearly to zero at the
        // 0.45 s end.
        const float env = t < 0.4f ? std::min(1.0f, t / 0.005f) : (0.45f - t) / 0.05f;
        // Two square waves 0.7 Hz apart beat against each other about 0.7 times a second, which
        // roughens the tone.
        s[i] = f.lowpass(square(110.0f * t) + 0.5f * square(110.7f * t), 1800.0f) * env;
    }
    normalise(s, 0.3f);
    return s;
}

Samples errorBeep()
{
    // s starts empty and mixInto grows it: the second beep starts at 0.13 s and ends the buffer at
    // 0.24 s.
    Samples s;
    for (int k = 0; k < 2; ++k)
    {
        Samples b(samplesFor(0.11f));
        for (std::size_t i = 0; i < b.size(); ++i)
        {
            const float t = seconds(i);
            // Each beep holds full level until 0.1 s, then ramps to zero over its last 10 ms.
            b[i] = square((k == 0 ? 330.0f : 220.0f) * t, 0.3f) * (t < 0.1f ? 1.0f : (0.11f - t) / 0.01f);
        }
        mixInto(s, b, samplesFor(0.13f * static_cast<float>(k)), 1.0f);
    }
    normalise(s, 0.28f);
    return s;
}

Samples keyDoor()
{
    Rng rng(16);
    Samples s(samplesFor(1.5f));
    mixInto(s, click(17, 0.06f, 3000.0f, 8.0f), samplesFor(0.0f), 0.7f);  // key in
    mixInto(s, click(18, 0.05f, 2400.0f, 8.0f), samplesFor(0.12f), 0.6f); // key turns
    mixInto(s, click(19, 0.12f, 500.0f, 3.0f), samplesFor(0.3f), 1.3f);   // the bolt
    // The door creaks open: a slow, wavering, scratchy tone.
    Filter f;
    float phase = 0.0f;
    // The creak starts at 0.45 s, after the bolt click at 0.3 s, and runs to the 1.5 s end; t
    // counts from that start.
    for (std::size_t i = samplesFor(0.45f); i < s.size(); ++i)
    {
        const float t = seconds(i) - 0.45f;
        // The pitch wobbles 60 Hz either side of 190 Hz at 1.3 Hz, with up to ±25 Hz of random
        // jitter on top.
        phase += (190.0f + 60.0f * std::sin(twoPi * 1.3f * t) + 25.0f * rng.noise()) / sampleRate;
        // A half sine over 1.05 s peaks at 0.525 s and reaches zero exactly at the buffer end,
        // since 0.45 + 1.05 = 1.5 s.
        const float env = std::sin(std::numbers::pi_v<float> * std::min(1.0f, t / 1.05f));
        s[i] += f.bandpass(saw(phase), 900.0f, 4.0f) * env * 0.6f;
    }
    reverb(s, 0.7f, 0.3f);
    normalise(s);
    return s;
}

Samples crate()
{
    Rng rng(20);
    Samples s(samplesFor(0.8f));
    // Hit times in seconds. Each hit's low band rises 90 Hz per index (380, 470, 560, 650 Hz), and
    // only the first hit plays at full gain.
    const float hits[] = {0.0f, 0.07f, 0.12f, 0.3f};
    for (int k = 0; k < 4; ++k)
    {
        // Fresh filters for each hit keep the ringing state of one hit out of the next.
        Samples h(samplesFor(0.25f));
        Filter a;
        Filter b;
        for (std::size_t i = 0; i < h.size(); ++i)
        {
            const float n = rng.noise();
            h[i] = (a.bandpass(n, 380.0f + 90.0f * static_cast<float>(k), 8.0f) * 2.0f +
                    b.bandpass(n, 1500.0f, 3.0f)) *
                   adEnv(seconds(i), 0.001f, 0.18f);
        }
        mixInto(s, h, samplesFor(hits[k]), k == 0 ? 1.0f : 0.6f);
    }
    reverb(s, 0.3f, 0.2f);
    normalise(s);
    return s;
}

// A growl: a low sawtooth with a wandering pitch, pushed through a vocal
// formant and roughened with noise.
Samples growl(std::uint32_t seed, float length, float pitch, float formant, float rasp)
{
    Rng rng(seed);
    Filter f1;
    Filter f2;
    Samples s(samplesFor(length));
    float phase = 0.0f;
    float wander = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        // wander is a smoothed random walk: each sample keeps 0.999 of the old value and adds up
        // to ±0.02, so the pitch drifts slowly instead of jittering.
        wander = wander * 0.999f + rng.noise() * 0.02f;
        phase += pitch * (1.0f + 0.15f * std::sin(twoPi * 5.0f * t) + wander) / sampleRate;
        const float src = saw(phase) + rasp * rng.noise();
        // The half sine over length swells from silence and returns to zero at the end, and the 7
        // Hz term pulses it between 0.4 and 1.0 of that.
        const float env =
            std::sin(std::numbers::pi_v<float> * t / length) * (0.7f + 0.3f * std::sin(twoPi * 7.0f * t));
        const float open = formant * (1.0f + 0.4f * std::sin(twoPi * 1.5f * t));
        // A second formant band at 2.3 times the first, at 0.6 gain, colours the tone; both follow
        // the 1.5 Hz sway of open.
        s[i] = (f1.bandpass(src, open, 3.0f) + 0.6f * f2.bandpass(src, open * 2.3f, 4.0f)) * env;
    }
    reverb(s, 0.5f, 0.25f);
    normalise(s);
    return s;
}

// The start of `s` is a swing through the air: noise through a band rising
// from `fromHz` by `riseHz` a second, swelling and fading over `length`.
void swing(Samples& s, Rng& rng, float length, float fromHz, float riseHz, float q)
{
    // Writes rather than adds, overwriting the first samplesFor(length) samples of s, so the
    // caller must size s at least that long and mix anything else in afterwards.
    Filter w;
    for (std::size_t i = 0; i < samplesFor(length); ++i)
    {
        const float t = seconds(i);
        s[i] = w.bandpass(rng.noise(), fromHz + riseHz * t, q) *
               std::sin(std::numbers::pi_v<float> * t / length);
    }
}

Samples smash()
{
    Rng rng(23);
    Samples s(samplesFor(0.7f));
    swing(s, rng, 0.2f, 800.0f, 6000.0f, 3.0f);
    Filter f;
    // The hit starts at 0.18 s, 20 ms before the 0.2 s swing ends, and += keeps the swing's tail
    // under it.
    for (std::size_t i = samplesFor(0.18f); i < s.size(); ++i)
    {
        const float t = seconds(i) - 0.18f;
        // A wet hit: a falling low tone and dark noise.
        s[i] += (std::sin(twoPi * (140.0f - 100.0f * t) * t) + f.lowpass(rng.noise(), 700.0f, 2.0f) * 1.5f) *
                adEnv(t, 0.001f, 0.3f);
    }
    mixInto(s, growl(24, 0.45f, 260.0f, 2200.0f, 0.8f), samplesFor(0.05f), 0.35f); // the hiss
    reverb(s, 0.4f, 0.2f);
    normalise(s);
    return s;
}

Samples dog()
{
    Samples s(samplesFor(1.0f));
    // A low growl runs from 0 to 0.35 s, and the two barks follow at 0.3 s and 0.6 s.
    mixInto(s, growl(25, 0.35f, 90.0f, 700.0f, 0.5f), 0, 0.5f);
    for (int k = 0; k < 2; ++k)
    {
        // Each bark seeds its own Rng (26 and 27), so the two barks differ and both stay
        // reproducible.
        Rng rng(26 + static_cast<std::uint32_t>(k));
        Samples bark(samplesFor(0.2f));
        Filter f;
        float phase = 0.0f;
        for (std::size_t i = 0; i < bark.size(); ++i)
        {
            const float t = seconds(i);
            // Each bark's pitch falls by 900 Hz a second, from 420 Hz to 240 Hz by the end of its
            // 0.2 s.
            phase += (420.0f - 900.0f * t) / sampleRate;
            bark[i] = f.bandpass(saw(phase) + 0.4f * rng.noise(), 1100.0f, 2.0f) * adEnv(t, 0.004f, 0.16f);
        }
        mixInto(s, bark, samplesFor(0.3f + 0.3f * static_cast<float>(k)), 1.0f);
    }
    reverb(s, 0.4f, 0.2f);
    normalise(s);
    return s;
}

Samples slice()
{
    Rng rng(28);
    Samples s(samplesFor(1.0f));
    // The swing ends at 0.25 s, and the ring begins at 0.22 s, so the strike lands while the swing
    // still sounds.
    swing(s, rng, 0.25f, 3000.0f, 5000.0f, 4.0f);
    // The blade rings: inharmonic partials of struck metal.
    const float partials[] = {523.0f, 1187.0f, 1963.0f, 2795.0f};
    for (std::size_t i = samplesFor(0.22f); i < s.size(); ++i)
    {
        const float t = seconds(i) - 0.22f;
        float ring = 0.0f;
        for (int k = 0; k < 4; ++k)
        {
            // Higher partials die faster, with decays of 0.7, 0.35, about 0.23 and 0.175 s.
            ring += std::sin(twoPi * partials[k] * t) * adEnv(t, 0.001f, 0.7f / static_cast<float>(k + 1));
        }
        s[i] += ring * 0.4f + rng.noise() * adEnv(t, 0.001f, 0.05f);
    }
    // A soft gunshot at the strike time, 0.22 s, gives the impact its weight.
    mixInto(s, gunshot(29, 0.4f, 1200.0f, 70.0f, 0.8f), samplesFor(0.22f), 0.5f);
    reverb(s, 0.6f, 0.25f);
    normalise(s);
    return s;
}

Samples cardSwoosh(std::uint32_t seed, float length, float from, float to, bool tap)
{
    Rng rng(seed);
    Filter f;
    Samples s(samplesFor(length));
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        // Here t is the fraction of length, from 0 to 1. The band sweeps linearly from `from` to
        // `to`, and the sin² envelope rises and falls over the whole buffer at any length.
        const float t = seconds(i) / length;
        s[i] = f.bandpass(rng.noise(), from + (to - from) * t, 1.5f) *
               std::sin(std::numbers::pi_v<float> * t) * std::sin(std::numbers::pi_v<float> * t);
    }
    if (tap)
    {
        // The tap's seed + 1 draws different noise from the swoosh, and the tap lands three
        // quarters of the way through.
        mixInto(s, click(seed + 1, 0.04f, 1500.0f, 3.0f), samplesFor(length * 0.75f), 0.6f);
    }
    normalise(s, 0.6f);
    return s;
}

Samples crumple()
{
    Rng rng(31);
    Samples s(samplesFor(0.7f));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const float t = seconds(i);
        const float density = std::sin(std::numbers::pi_v<float> * t / 0.7f);
        // The crackle chance follows a half sine, up to 8 in 100 at 0.35 s. Below a density of
        // 0.125 the integer cast gives 0, so the first and last 28 ms or so have no crackles.
        const float crackle =
            (rng.next() % 100) < static_cast<std::uint32_t>(8.0f * density) ? rng.noise() : 0.0f;
        s[i] = f.highpass(crackle + 0.05f * rng.noise() * density, 1500.0f);
    }
    normalise(s, 0.7f);
    return s;
}

} // namespace

std::vector<std::pair<std::string, Samples>> makeSoundEffects()
{
    // The two growl files share one recipe: one at 75 Hz with a 550 Hz formant, the other at 120
    // Hz with twice the formant and more rasp.
    return {
        {"GUN01.wav", gunshot(1, 0.45f, 7000.0f, 160.0f, 1.0f)},
        {"wraith_decks_silenced_pistol.wav", silenced()},
        {"SHOT01.wav", gunshot(7, 0.8f, 5000.0f, 120.0f, 1.8f)},
        {"crossbow.wav", crossbow()},
        {"rocket_explosion.wav", explosion(21, 1.3f)},
        {"wraith_decks_launcher.wav", launcher()},
        {"shotgun_reload.wav", reload()},
        {"crafting.wav", crafting()},
        {"heal.wav", heal()},
        {"buzzer.wav", buzzer()},
        {"error.wav", errorBeep()},
        {"KEY_DOOR.wav", keyDoor()},
        {"crate.wav", crate()},
        {"wraithdecks_zombie_growl.wav", growl(32, 1.2f, 75.0f, 550.0f, 0.6f)},
        {"wraithdecks_zombie_growl2.wav", growl(33, 1.0f, 120.0f, 1100.0f, 1.0f)},
        {"HU_SMASH.wav", smash()},
        {"wraithdecks_dog.wav", dog()},
        {"TY_SLICE.wav", slice()},
        {"wraithdeck_draw.wav", cardSwoosh(34, 0.28f, 1500.0f, 4500.0f, false)},
        {"wraithdeck_skip.wav", cardSwoosh(36, 0.35f, 4000.0f, 1200.0f, true)},
        {"wraithdecks_paper_crumple.wav", crumple()},
    };
}

} // namespace assetgen
