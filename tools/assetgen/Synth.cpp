/*
 * Implements the sample-level synthesis: generators create a Clip, filters and gain curves rewrite
 * one in place, and Reverb returns a new, longer one. Durations in seconds become sample counts
 * through SampleCount, while TimeOf goes the other way for the functions of time that callers pass
 * in. The filters share the Biquad section and the frequency limits in Omega. They start with an
 * empty history on each call, so a clip must be filtered whole rather than in pieces.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

float TimeOf(std::size_t index) {
    return static_cast<float>(index) / kSampleRate;
}

// Negative times become zero samples, so a negative offset in Mix lands on the start.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, std::round(seconds * kSampleRate)));
}

// One biquad section in direct form I.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    float Run(float x) {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    // Dividing by a0 brings the coefficients to the form Run expects. The history in x1 to y2 is
    // left alone, which lets the moving filters call this before every sample without restarting.
    void Set(float nb0, float nb1, float nb2, float a0, float na1, float na2) {
        b0 = nb0 / a0;
        b1 = nb1 / a0;
        b2 = nb2 / a0;
        a1 = na1 / a0;
        a2 = na2 / a0;
    }
};

// The upper limit of 9922.5 Hz stays below half the sample rate and the lower one keeps the angle
// above zero, so a swept frequency cannot leave the range where the filter formulas hold.
float Omega(float frequency) {
    float limited = std::clamp(frequency, 10.0f, kSampleRate * 0.45f);
    return static_cast<float>(kTwoPi) * limited / kSampleRate;
}

}  // namespace

Clip Clip::Silence(float seconds) {
    return Clip{std::vector<float>(SampleCount(seconds), 0.0f)};
}

void Clip::Mix(const Clip& other, float atSeconds, float gain) {
    std::size_t start = SampleCount(atSeconds);
    if (samples.size() < start + other.samples.size()) {
        samples.resize(start + other.samples.size(), 0.0f);
    }
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
}

void Clip::Scale(float gain) {
    for (float& s : samples) {
        s *= gain;
    }
}

void Clip::Normalize(float peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent clip is left as it is; dividing by its zero peak would fill it with invalid
    // samples.
    if (loudest > 0) {
        Scale(peak / loudest);
    }
}

void Clip::TrimTail(float threshold) {
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < threshold) {
        --end;
    }
    samples.resize(end);
}

void Clip::FadeEdges(float inSeconds, float outSeconds) {
    // Capping both lengths keeps the loops inside short clips; where the two fades overlap, both
    // factors apply.
    std::size_t in = std::min(SampleCount(inSeconds), samples.size());
    std::size_t out = std::min(SampleCount(outSeconds), samples.size());
    for (std::size_t i = 0; i < in; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

float SineWave(double phase) {
    return static_cast<float>(std::sin(kTwoPi * phase));
}

float TriangleWave(double phase) {
    double f = phase - std::floor(phase);
    return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
}

// `hold` is counted from the start of the note, attack included, and marks where the release
// begins. The release scales the level reached at that moment, so a note released during its
// attack does not jump.
float Envelope::At(float t, float hold) const {
    auto level = [this](float time) {
        if (time < attack) {
            return time / attack;
        }
        return sustain + (1 - sustain) * std::exp(-(time - attack) / std::max(decay, 1e-4f));
    };
    if (t < hold) {
        return level(t);
    }
    float x = (t - hold) / std::max(release, 1e-4f);
    if (x >= 1) {
        return 0;
    }
    return level(hold) * (1 - x) * (1 - x);
}

Clip Tone(std::function<float(float t)> frequency, float seconds, const Envelope& envelope,
          std::function<float(double phase)> voice) {
    Clip clip;
    // The release is taken out of `seconds`, not added: 0.05 s with a 0.02 s release gives a hold
    // of 0.03 s. If the release is longer than the tone, hold is zero and a positive attack leaves
    // it silent.
    float hold = std::max(0.0f, seconds - envelope.release);
    std::size_t count = SampleCount(seconds);
    clip.samples.resize(count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = TimeOf(i);
        clip.samples[i] = voice(phase) * envelope.At(t, hold);
        // Summing the phase step by step keeps a glide continuous; frequency times t would give
        // the wrong pitch while the frequency changes.
        phase += frequency(t) / kSampleRate;
    }
    return clip;
}

Clip Bell(float frequency, float seconds, const std::vector<float>& ratios, float decay) {
    Clip clip;
    std::size_t count = SampleCount(seconds);
    clip.samples.resize(count);
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        float ratio = ratios[p];
        float f = frequency * ratio;
        // Partials past half the sample rate would fold back as false lower tones, so the cut is
        // made a little before that, at 9922.5 Hz.
        if (f > kSampleRate * 0.45f) {
            continue;
        }
        float amplitude = 1.0f / static_cast<float>(p + 1);
        // Higher partials die sooner: a ratio of 4 halves the decay time.
        float partialDecay = decay / std::sqrt(ratio);
        for (std::size_t i = 0; i < count; ++i) {
            float t = TimeOf(i);
            float attack = std::min(1.0f, t / 0.002f);
            clip.samples[i] += amplitude * attack * std::exp(-t / partialDecay) *
                               static_cast<float>(std::sin(kTwoPi * f * t));
        }
    }
    // The tail is cut where it no longer matters; fade the cut.
    clip.FadeEdges(0, std::min(0.05f, seconds / 4));
    return clip;
}

Clip Noise(float seconds, Random& random) {
    Clip clip;
    clip.samples.resize(SampleCount(seconds));
    for (float& s : clip.samples) {
        s = random.Signed();
    }
    return clip;
}

void LowPass(Clip& clip, std::function<float(float t)> cutoff, float resonance) {
    Biquad filter;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        float w = Omega(cutoff(TimeOf(i)));
        float alpha = std::sin(w) / (2 * resonance);
        float c = std::cos(w);
        filter.Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
        clip.samples[i] = filter.Run(clip.samples[i]);
    }
}

void BandPass(Clip& clip, std::function<float(float t)> centre, float q) {
    Biquad filter;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        float w = Omega(centre(TimeOf(i)));
        float alpha = std::sin(w) / (2 * q);
        float c = std::cos(w);
        filter.Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
        clip.samples[i] = filter.Run(clip.samples[i]);
    }
}

void HighPass(Clip& clip, float cutoff) {
    Biquad filter;
    float w = Omega(cutoff);
    float alpha = std::sin(w) / (2 * 0.707f);
    float c = std::cos(w);
    filter.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    for (float& s : clip.samples) {
        s = filter.Run(s);
    }
}

void ApplyGain(Clip& clip, const std::function<float(float t)>& gain) {
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] *= gain(TimeOf(i));
    }
}

// `roomSize` is the comb feedback and must stay below 1, or the echoes would not die away. It also
// sets the length of the added tail: 0.5 gives 0.9 s.
Clip Reverb(const Clip& dry, float roomSize, float damping, float wet) {
    // Four damped combs in parallel, then two all-passes: a small Schroeder room.
    constexpr std::array<std::size_t, 4> kCombs{558, 641, 709, 778};
    constexpr std::array<std::size_t, 2> kAllPasses{278, 171};
    std::size_t tail = SampleCount(1.2f * roomSize + 0.3f);
    Clip out;
    out.samples.assign(dry.samples.size() + tail, 0.0f);
    std::vector<float> wetSignal(out.samples.size(), 0.0f);
    for (std::size_t length : kCombs) {
        std::vector<float> buffer(length, 0.0f);
        float store = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < out.samples.size(); ++i) {
            float input = i < dry.samples.size() ? dry.samples[i] : 0.0f;
            float delayed = buffer[at];
            // A one-pole low-pass in the feedback path: with more damping, the repeats lose their
            // high end sooner.
            store = delayed * (1 - damping) + store * damping;
            buffer[at] = input + store * roomSize;
            at = (at + 1) % length;
            wetSignal[i] += delayed * 0.25f;
        }
    }
    for (std::size_t length : kAllPasses) {
        std::vector<float> buffer(length, 0.0f);
        std::size_t at = 0;
        for (float& s : wetSignal) {
            float delayed = buffer[at];
            buffer[at] = s + delayed * 0.5f;
            // Rewriting the signal in place feeds the output of the first pass into the second.
            s = delayed - s;
            at = (at + 1) % length;
        }
    }
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        float input = i < dry.samples.size() ? dry.samples[i] : 0.0f;
        out.samples[i] = input + wetSignal[i] * wet;
    }
    return out;
}

// Quiet samples pass almost unchanged while loud ones are bent: 0.1 stays near 0.0997 and 1
// becomes about 0.76.
void SoftClip(Clip& clip) {
    for (float& s : clip.samples) {
        s = std::tanh(s);
    }
}

}  // namespace assetgen
