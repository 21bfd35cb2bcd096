/*
 * Synthesises two looping tunes from scratch, with no recorded audio. Small voice functions turn a
 * MIDI pitch into a short clip, and each track function lays those clips out on an Arrangement,
 * first the accompaniment bar by bar and then the melody. Arrangement takes positions in beats,
 * converts them to seconds and adds everything into one shared mix. Loop comes last, since it
 * works on a copy of the mix as it stands. The random generators have fixed seeds, so the same
 * code gives the same tracks on every run.
 */
#include "tools/assetgen/Music.h"

#include <array>

namespace assetgen {
namespace {

// Positions and lengths in beats; pitch as a MIDI note number.
struct Note {
    float beat;
    float length;
    float pitch;
};

// Bass and tones are MIDI note numbers like the melody's pitches, so adding 12 to one moves it up
// an octave. The first chord, 48 under 60, 64 and 67, is C major.
struct Chord {
    float bass;
    std::array<float, 3> tones;
};

// Clips added at the same or overlapping beats sum in the mix, so the gains passed to Add set the
// balance between voices.
class Arrangement {
public:
    // At 80 beats a minute a beat lasts 0.75 s, so 32 beats make a loop of 24 s.
    Arrangement(float bpm, float beats) : secondsPerBeat_(60.0f / bpm), beats_(beats) {}

    float Seconds(float beats) const { return beats * secondsPerBeat_; }
    float Length() const { return Seconds(beats_); }

    void Add(const Clip& clip, float beat, float gain) { mix_.Mix(clip, Seconds(beat), gain); }

    // The finished loop: reverb, and every tail that runs past the end folded back onto the start so
    // the track joins itself without a gap or a click.
    Clip Loop(float roomSize, float wet) const {
        Clip wetMix = Reverb(mix_, roomSize, 0.45f, wet);
        // Rounded to whole samples, because this count is both the size of the loop and the
        // divisor of the fold below; it must not be zero.
        std::size_t length = static_cast<std::size_t>(std::lround(Length() * kSampleRate));
        Clip loop = Clip::Silence(static_cast<float>(length) / kSampleRate);
        // Going from samples to seconds and back can miss by a sample, so the size is set again to
        // the exact count.
        loop.samples.resize(length);
        // A sample at position length lands on 0, length + 1 on 1 and so on, so the last notes
        // ring on under the first ones when the track repeats.
        for (std::size_t i = 0; i < wetMix.samples.size(); ++i) {
            loop.samples[i % length] += wetMix.samples[i];
        }
        // Levelled after the fold, because the tails add to what already sounds at the start and
        // can raise the peak.
        loop.Normalize(0.5f);
        return loop;
    }

private:
    float secondsPerBeat_;
    float beats_;
    Clip mix_;
};

// Three triangle waves 0.3 % apart drift against each other and give a slow shimmer: around 440 Hz
// they sit at about 438.7, 440 and 441.3 Hz. Each enters at a third of the level so that the sum
// stays near that of one wave, and the filter then runs once over the sum.
Clip Pad(float pitch, float seconds) {
    float f = MidiToHz(pitch);
    Clip clip;
    for (float detune : {0.997f, 1.0f, 1.003f}) {
        clip.Mix(Tone([f, detune](float) { return f * detune; }, seconds, {0.35f, 0.5f, 0.8f, 0.45f},
                      TriangleWave),
                 0, 0.33f);
    }
    LowPass(clip, [](float) { return 1400.0f; });
    return clip;
}

Clip MusicBox(float pitch) {
    return Bell(MidiToHz(pitch), 1.2f, {1.0f, 2.0f, 3.0f, 4.2f}, 0.32f);
}
Clip Marimba(float pitch) {
    return Bell(MidiToHz(pitch), 0.9f, {1.0f, 3.9f, 9.2f}, 0.22f);
}

// The added wave runs at twice the phase, an octave up, which helps low notes to be heard on small
// speakers. Together the two waves peak at about 1.14, not 1.
Clip Bass(float pitch, float seconds) {
    float f = MidiToHz(pitch);
    return Tone([f](float) { return f; }, seconds, {0.01f, 0.25f, 0.55f, 0.12f},
                [](double p) { return SineWave(p) + 0.3f * SineWave(2 * p); });
}

// The generator comes in by reference and carries on from hit to hit, so the shakers of a track
// are not copies of one another. Adding or reordering hits therefore changes the noise of the
// later ones.
Clip Shaker(Random& random) {
    Clip clip = Noise(0.05f, random);
    HighPass(clip, 5500);
    // A 4 ms ramp from zero avoids a click at the start; the decay has brought the gain down to
    // about 0.03 when the 50 ms clip ends.
    ApplyGain(clip, [](float t) { return std::min(1.0f, t / 0.004f) * std::exp(-t / 0.014f); });
    return clip;
}

// The pitch falls from 115 Hz at the start to about 71 Hz after 30 ms and settles towards 45 Hz;
// that drop is what makes a plain tone sound like a drum.
Clip SoftKick() {
    return Tone([](float t) { return 45.0f + 70.0f * std::exp(-t / 0.03f); }, 0.22f,
                {0.002f, 0.09f, 0.0f, 0.08f});
}

// "Bubbles": 4/4 at 80 beats a minute in C major, eight bars.
Clip BubblesTrack() {
    constexpr float kBeatsPerBar = 4;
    // One chord for each bar; the number of chords also sets the length of the track.
    const std::array<Chord, 8> chords{{{48, {60, 64, 67}},
                                       {43, {59, 62, 67}},
                                       {45, {57, 60, 64}},
                                       {41, {57, 60, 65}},
                                       {48, {60, 64, 67}},
                                       {40, {59, 64, 67}},
                                       {41, {57, 60, 65}},
                                       {43, {59, 62, 67}}}};
    // Beats count from the start of the track, not of the bar: 17.5 lies in the fifth bar. A start
    // at or past the track's 32 beats would be folded back to the beginning.
    const std::vector<Note> melody{
        {0, 1, 76},    {1, 0.5f, 79},    {1.5f, 0.5f, 76},  {2, 1, 74},        {3, 1, 72},
        {4, 1.5f, 74}, {5.5f, 0.5f, 71}, {6, 1, 74},        {7, 1, 79},        {8, 1, 76},
        {9, 1, 81},    {10, 0.5f, 79},   {10.5f, 0.5f, 76}, {11, 1, 72},       {12, 1, 69},
        {13, 1, 72},   {14, 1.5f, 77},   {15.5f, 0.5f, 76}, {16, 1.5f, 79},    {17.5f, 0.5f, 76},
        {18, 1, 84},   {19, 1, 79},      {20, 1, 83},       {21, 1, 79},       {22, 1, 76},
        {23, 1, 71},   {24, 1, 81},      {25, 0.5f, 77},    {25.5f, 0.5f, 81}, {26, 1, 84},
        {27, 1, 81},   {28, 2, 79},      {30, 1, 74},       {31, 1, 71},
    };
    Arrangement song(80, kBeatsPerBar * chords.size());
    Random random(0x3B0B);
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        float start = static_cast<float>(bar) * kBeatsPerBar;
        const Chord& chord = chords[bar];
        for (float tone : chord.tones) {
            song.Add(Pad(tone, song.Seconds(kBeatsPerBar)), start, 0.09f);
        }
        song.Add(Bass(chord.bass, song.Seconds(1.8f)), start, 0.32f);
        // Seven semitones up is the fifth of the bass note, 48 to 55 in the first bar, played more
        // softly on the third beat.
        song.Add(Bass(chord.bass + 7, song.Seconds(1.8f)), start + 2, 0.22f);
        // Indices into the chord's tones, up and down in half beats. With the octave added below,
        // the first bar plays 72, 76, 79, 76 and then the same again.
        static constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 0, 1, 2, 1};
        for (int step = 0; step < 8; ++step) {
            float pitch =
                chord.tones[static_cast<std::size_t>(kArpeggio[static_cast<std::size_t>(step)])] + 12;
            song.Add(MusicBox(pitch), start + static_cast<float>(step) * 0.5f, 0.07f);
        }
        song.Add(SoftKick(), start, 0.25f);
        song.Add(SoftKick(), start + 2, 0.15f);
        for (int step = 0; step < 4; ++step) {
            // The extra half beat puts the shaker between the beats, away from the kicks.
            song.Add(Shaker(random), start + static_cast<float>(step) + 0.5f, 0.05f);
        }
    }
    for (const Note& note : melody) {
        song.Add(MusicBox(note.pitch), note.beat, 0.3f);
    }
    return song.Loop(0.75f, 0.35f);
}

// "Sunny shelf": a waltz at 96 beats a minute in F major, twelve bars.
Clip WaltzTrack() {
    constexpr float kBeatsPerBar = 3;
    const std::array<Chord, 12> chords{{{41, {65, 69, 72}},
                                        {38, {62, 65, 69}},
                                        {46, {62, 65, 70}},
                                        {48, {64, 67, 72}},
                                        {41, {65, 69, 72}},
                                        {45, {64, 69, 72}},
                                        {46, {62, 65, 70}},
                                        {48, {64, 67, 72}},
                                        {38, {62, 65, 69}},
                                        {46, {62, 65, 70}},
                                        {43, {62, 67, 70}},
                                        {48, {64, 67, 72}}}};
    const std::vector<Note> melody{
        {0, 1, 81},  {1, 1, 84},    {2, 1, 81},       {3, 1.5f, 77},  {4.5f, 0.5f, 81},  {5, 1, 86},
        {6, 1, 86},  {7, 0.5f, 84}, {7.5f, 0.5f, 82}, {8, 1, 81},     {9, 2, 79},        {11, 1, 72},
        {12, 1, 77}, {13, 1, 81},   {14, 1, 84},      {15, 1.5f, 88}, {16.5f, 0.5f, 84}, {17, 1, 81},
        {18, 1, 82}, {19, 1, 86},   {20, 1, 82},      {21, 1.5f, 84}, {22.5f, 0.5f, 82}, {23, 1, 79},
        {24, 1, 81}, {25, 1, 77},   {26, 1, 74},      {27, 1, 77},    {28, 1, 82},       {29, 1, 86},
        {30, 1, 86}, {31, 1, 82},   {32, 1, 79},      {33, 1.5f, 76}, {34.5f, 0.5f, 79}, {35, 1, 84},
    };
    // 36 beats at 0.625 s each give a loop of 22.5 s.
    Arrangement song(96, kBeatsPerBar * chords.size());
    Random random(0x5A17);
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        float start = static_cast<float>(bar) * kBeatsPerBar;
        const Chord& chord = chords[bar];
        song.Add(Bass(chord.bass, song.Seconds(1.2f)), start, 0.34f);
        // The bass takes the first beat and the chord answers on the second and third, the usual
        // waltz pattern.
        for (float beat : {1.0f, 2.0f}) {
            for (float tone : chord.tones) {
                song.Add(Marimba(tone), start + beat, 0.08f);
            }
        }
        for (float tone : chord.tones) {
            // An octave below the marimba chords, so the pad fills in under them.
            song.Add(Pad(tone - 12, song.Seconds(kBeatsPerBar)), start, 0.06f);
        }
        song.Add(Shaker(random), start + 1, 0.035f);
        song.Add(Shaker(random), start + 2, 0.035f);
    }
    for (const Note& note : melody) {
        song.Add(Marimba(note.pitch), note.beat, 0.32f);
        // A faint copy an octave higher adds sparkle to the marimba's melody.
        song.Add(MusicBox(note.pitch + 12), note.beat, 0.05f);
    }
    return song.Loop(0.7f, 0.3f);
}

}  // namespace

std::vector<NamedClip> BuildMusic() {
    std::vector<NamedClip> tracks;
    tracks.push_back({"music_0", BubblesTrack(), true});
    tracks.push_back({"music_1", WaltzTrack(), true});
    return tracks;
}

}  // namespace assetgen
