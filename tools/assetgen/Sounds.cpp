/*
 * Synthesises the one-shot sound effects as named mono clips, with BuildSoundEffects as the way
 * in. A builder layers tones, bells and filtered noise by mixing them at offsets in seconds, adds
 * reverb for some of the chimes, and ends with Finish. Mix gains therefore only balance the layers
 * against each other, while the final loudness comes from the peak handed to Finish. Random parts
 * draw from a generator local to the builder, so the builders can run in any order.
 */
#include "tools/assetgen/Sounds.h"

#include <array>

#include "tools/assetgen/Geometry.h"

namespace assetgen {
namespace {

// Frequency ratios for Bell, where a ratio's position also sets its loudness: the second sounds at
// 1/2, the fourth at 1/4. These vectors are filled during static initialisation, so
// BuildSoundEffects must not be called from another file's static initialiser.
const std::vector<float> kGlassPartials{1.0f, 2.0f, 3.01f, 4.2f};
const std::vector<float> kMetalPartials{1.0f, 2.76f, 5.4f, 8.93f};

// The order matters. Normalising first gives the 0.002 trim threshold a fixed meaning relative to
// the peak, and fading last puts the 30 ms fade-out on the new end rather than on samples the trim
// would drop.
Clip Finish(Clip clip, float peak) {
    clip.Normalize(peak);
    clip.TrimTail(0.002f);
    clip.FadeEdges(0.002f, 0.03f);
    return clip;
}

Clip Click() {
    Clip clip = Tone([](float t) { return 1900.0f - 9000.0f * t; }, 0.05f, {0.0008f, 0.01f, 0.0f, 0.02f});
    Random random(0xC11C);
    Clip noise = Noise(0.02f, random);
    HighPass(noise, 2500);
    ApplyGain(noise, [](float t) { return std::exp(-t / 0.003f); });
    clip.Mix(noise, 0, 0.35f);
    Clip body = Tone([](float) { return 700.0f; }, 0.05f, {0.001f, 0.015f, 0.0f, 0.02f});
    clip.Mix(body, 0, 0.5f);
    return Finish(std::move(clip), 0.55f);
}

// Water running into a bottle: a murmuring noise bed and many small bubbles whose pitch creeps up
// as the bottle fills.
Clip Pour(float seconds, std::uint64_t seed) {
    Random random(seed);
    Clip bed = Noise(seconds, random);
    float wobbleRate = random.Range(6, 9);
    LowPass(bed, [](float) { return 900.0f; });
    BandPass(
        bed, [wobbleRate](float t) { return 520.0f + 180.0f * std::sin(t * kTau * wobbleRate); }, 2.2f);
    ApplyGain(bed,
              [wobbleRate](float t) { return 0.6f + 0.4f * std::sin(t * kTau * wobbleRate * 0.5f + 1.0f); });
    Clip clip = Clip::Silence(seconds);
    clip.Mix(bed, 0, 1.6f);
    int bubbles = static_cast<int>(seconds * 22);
    for (int i = 0; i < bubbles; ++i) {
        // Stopping 0.1 s before the end leaves room for a 0.09 s bubble, so mixing does not grow
        // the clip past `seconds`, where the closing gain below would turn negative. It also means
        // `seconds` must exceed 0.1.
        float at = random.Range(0, seconds - 0.1f);
        // Later bubbles start higher: halfway through the clip the factor is 1.175.
        float rise = 1 + 0.35f * at / seconds;
        float base = random.Range(380, 900) * rise;
        float lift = random.Range(2.5f, 5.0f);
        float decay = random.Range(0.018f, 0.045f);
        Clip bubble = Tone([base, lift](float t) { return base * (1 + lift * t); }, 0.09f,
                           {0.002f, decay, 0.0f, 0.03f});
        clip.Mix(bubble, at, random.Range(0.25f, 0.6f));
    }
    // The smallest term wins: a 60 ms ramp up, full level, then a 180 ms ramp down to the end.
    ApplyGain(clip, [seconds](float t) { return std::min({1.0f, t / 0.06f, (seconds - t) / 0.18f}); });
    return Finish(std::move(clip), 0.6f);
}

Clip FillUp() {
    // The pitch climbs exponentially from 320 Hz to 960 Hz in 0.22 s and then holds; at 0.11 s it
    // is about 554 Hz.
    Clip clip =
        Tone([](float t) { return 320.0f * std::pow(3.0f, std::min(t / 0.22f, 1.0f)); }, 0.32f,
             {0.004f, 0.12f, 0.3f, 0.12f}, [](double p) { return SineWave(p) + 0.25f * SineWave(2 * p); });
    clip.Mix(Bell(MidiToHz(96), 0.5f, kGlassPartials, 0.18f), 0.2f, 0.35f);
    return Finish(Reverb(clip, 0.5f, 0.4f, 0.25f), 0.65f);
}

Clip Victory() {
    Clip clip;
    const std::array<float, 4> arpeggio{72, 76, 79, 84};
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        clip.Mix(Bell(MidiToHz(arpeggio[i]), 0.6f, kGlassPartials, 0.25f), static_cast<float>(i) * 0.1f,
                 0.6f);
    }
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f, 88.0f}) {
        clip.Mix(Bell(MidiToHz(note), 1.4f, kGlassPartials, 0.5f), 0.42f, 0.35f);
    }
    Random random(0x71C7);
    for (int i = 0; i < 8; ++i) {
        // Drawing the note in its own statement fixes its place before the start offset in the
        // random sequence; as arguments of one call, their order would be unspecified.
        float note = 96 + static_cast<float>(random.Below(12));
        clip.Mix(Bell(MidiToHz(note), 0.3f, {1.0f, 2.0f}, 0.08f), 0.45f + random.Range(0, 0.7f), 0.12f);
    }
    return Finish(Reverb(clip, 0.7f, 0.35f, 0.35f), 0.75f);
}

Clip PopUp() {
    Clip clip = Tone([](float t) { return 260.0f + 6000.0f * t; }, 0.12f, {0.002f, 0.03f, 0.0f, 0.05f});
    Random random(0x909);
    Clip puff = Noise(0.03f, random);
    LowPass(puff, [](float) { return 1800.0f; });
    ApplyGain(puff, [](float t) { return std::exp(-t / 0.006f); });
    clip.Mix(puff, 0, 0.4f);
    return Finish(std::move(clip), 0.6f);
}

// A buzzy tone from a handful of saw harmonics, low-passed so it stays soft.
Clip Buzz(float frequency, float seconds) {
    Clip clip = Tone([frequency](float) { return frequency; }, seconds, {0.005f, 0.05f, 0.8f, 0.04f},
                     [](double p) {
                         float s = 0;
                         for (int k = 1; k <= 8; ++k) {
                             s += SineWave(p * k) / static_cast<float>(k);
                         }
                         return s * 0.6f;
                     });
    LowPass(clip, [](float) { return 1100.0f; });
    return clip;
}

Clip Refusal() {
    Clip clip;
    clip.Mix(Buzz(155, 0.12f), 0);
    // The first buzz ends at 0.12 s, which leaves 50 ms of silence between the two.
    clip.Mix(Buzz(130, 0.14f), 0.17f);
    return Finish(std::move(clip), 0.6f);
}

Clip Equip() {
    Clip clip;
    clip.Mix(Bell(MidiToHz(79), 0.5f, kGlassPartials, 0.2f), 0, 0.6f);
    clip.Mix(Bell(MidiToHz(86), 0.6f, kGlassPartials, 0.25f), 0.08f, 0.6f);
    clip.Mix(Bell(MidiToHz(98), 0.3f, {1.0f, 2.0f}, 0.08f), 0.14f, 0.2f);
    return Finish(Reverb(clip, 0.5f, 0.4f, 0.25f), 0.65f);
}

Clip Whoosh(float fromHz, float toHz, float seconds, std::uint64_t seed) {
    Random random(seed);
    Clip air = Noise(seconds, random);
    // The centre moves geometrically, so equal times cover equal musical intervals: from 350 to
    // 2600 Hz it passes about 954 Hz halfway. Both frequencies must be positive.
    BandPass(
        air, [=](float t) { return fromHz * std::pow(toHz / fromHz, t / seconds); }, 1.6f);
    ApplyGain(air, [seconds](float t) { return std::sin(kPi * std::min(t / seconds, 1.0f)); });
    float toneFrom = fromHz < toHz ? 520.0f : 900.0f;
    float toneTo = fromHz < toHz ? 900.0f : 480.0f;
    Clip tone = Tone([=](float t) { return toneFrom + (toneTo - toneFrom) * t / seconds; }, seconds,
                     {0.02f, 0.1f, 0.4f, 0.1f});
    air.Mix(tone, 0, 0.15f);
    return Finish(std::move(air), 0.55f);
}

// A prize wheel: ticks that speed up, spin and slow down again.
Clip PrizeWheel() {
    Clip clip;
    const std::array<float, 5> scale{84, 86, 88, 91, 93};
    float t = 0;
    int count = 0;
    while (t < 1.35f) {
        float progress = t / 1.35f;
        // The gap starts near 0.062 s, is shortest at 0.03 s when 35% of the time has passed, and
        // approaches 0.14 s at the end. It never reaches zero, so the loop finishes.
        float gap = 0.03f + 0.11f * std::pow(std::abs(progress - 0.35f) / 0.65f, 2.0f);
        Clip tick = Bell(MidiToHz(scale[static_cast<std::size_t>(count % 5)]), 0.08f, {1.0f, 2.0f}, 0.025f);
        clip.Mix(tick, t, 0.6f);
        t += gap;
        ++count;
    }
    return Finish(std::move(clip), 0.6f);
}

Clip RandomResult() {
    Clip clip;
    clip.Mix(Tone([](float t) { return 400.0f + 1600.0f * t / 0.2f; }, 0.2f, {0.01f, 0.1f, 0.5f, 0.05f}), 0,
             0.2f);
    for (float note : {67.0f, 71.0f, 74.0f, 79.0f, 83.0f}) {
        clip.Mix(Bell(MidiToHz(note), 1.1f, kGlassPartials, 0.4f), 0.18f, 0.4f);
    }
    clip.Mix(Bell(MidiToHz(91), 0.6f, kGlassPartials, 0.2f), 0.32f, 0.3f);
    return Finish(Reverb(clip, 0.65f, 0.35f, 0.3f), 0.75f);
}

// Coins dropping into a purse: bright metal chimes over a short jingle.
Clip Withdraw() {
    Clip clip;
    clip.Mix(Bell(MidiToHz(83), 0.7f, kMetalPartials, 0.22f), 0, 0.5f);
    clip.Mix(Bell(MidiToHz(88), 0.8f, kMetalPartials, 0.28f), 0.1f, 0.5f);
    Random random(0xCA5);
    for (int i = 0; i < 7; ++i) {
        // High chimes lose upper partials in Bell: note 100 is about 2637 Hz, so the 5.4 ratio
        // would need about 14240 Hz and is skipped.
        float note = 90 + random.Range(0, 10);
        clip.Mix(Bell(MidiToHz(note), 0.2f, kMetalPartials, 0.04f), 0.16f + random.Range(0, 0.35f), 0.18f);
    }
    return Finish(Reverb(clip, 0.5f, 0.4f, 0.22f), 0.7f);
}

}  // namespace

std::vector<NamedClip> BuildSoundEffects() {
    std::vector<NamedClip> clips;
    clips.push_back({"click", Click()});
    // One pour clip per amount poured: 1 to 4 units at half a second per unit.
    for (int units = 1; units <= 4; ++units) {
        // Names count from zero, so pour_0 lasts 0.5 s and pour_3 lasts 2 s. The seed changes with
        // the length, giving each clip its own noise and bubbles.
        clips.push_back(
            {"pour_" + std::to_string(units - 1), Pour(0.5f * static_cast<float>(units), 0x9000u + units)});
    }
    clips.push_back({"fillup", FillUp()});
    clips.push_back({"victory", Victory()});
    clips.push_back({"popup", PopUp()});
    clips.push_back({"refusal", Refusal()});
    clips.push_back({"equip", Equip()});
    clips.push_back({"open", Whoosh(350, 2600, 0.35f, 0x0BE4)});
    clips.push_back({"close", Whoosh(2400, 380, 0.3f, 0xC105)});
    clips.push_back({"random", PrizeWheel()});
    clips.push_back({"random_result", RandomResult()});
    clips.push_back({"withdraw", Withdraw()});
    return clips;
}

}  // namespace assetgen
