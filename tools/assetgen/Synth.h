#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Random.h"

namespace assetgen {

constexpr int kSampleRate = 22050;

// A mono sound in floating point, nominally within [-1, 1].
struct Clip {
    std::vector<float> samples;

    static Clip Silence(float seconds);
    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
    // Adds `other` starting at `atSeconds`, growing this clip when needed.
    void Mix(const Clip& other, float atSeconds, float gain = 1);
    void Scale(float gain);
    // Scales so the loudest sample reaches `peak`.
    void Normalize(float peak);
    // Drops the tail once it has decayed below `threshold` for good (reverb tails ring on inaudibly).
    void TrimTail(float threshold);
    // Short fades at both ends so a clip never starts or stops with a click.
    void FadeEdges(float inSeconds, float outSeconds);
};

struct NamedClip {
    std::string name;
    Clip clip;
    bool loops = false;
};

// Oscillators take the phase in cycles.
float SineWave(double phase);
float TriangleWave(double phase);

// Attack-decay-sustain-release, with `hold` seconds between the attack and the release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 1.0f;
    float release = 0.1f;

    float At(float t, float hold) const;
    float Length(float hold) const { return hold + release; }
};

// A tone whose frequency may glide; `voice` maps the phase to a sample.
Clip Tone(std::function<float(float t)> frequency, float seconds, const Envelope& envelope,
          std::function<float(double phase)> voice = SineWave);
// A struck bell or mallet: partials at the given frequency ratios, each decaying on its own.
Clip Bell(float frequency, float seconds, const std::vector<float>& ratios, float decay);
Clip Noise(float seconds, Random& random);

// Resonant filters (the usual biquad designs); frequencies may move over time.
void LowPass(Clip& clip, std::function<float(float t)> cutoff, float resonance = 0.707f);
void BandPass(Clip& clip, std::function<float(float t)> centre, float q);
void HighPass(Clip& clip, float cutoff);
// Multiplies by a function of time.
void ApplyGain(Clip& clip, const std::function<float(float t)>& gain);
// A small room so music and chimes sound soft rather than dry.
Clip Reverb(const Clip& dry, float roomSize, float damping, float wet);
// Keeps peaks under 1 smoothly.
void SoftClip(Clip& clip);

inline float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

}  // namespace assetgen
