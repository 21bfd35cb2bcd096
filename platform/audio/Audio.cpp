/*
 * Keeps the one audio device of the run, with the listener volume and an epoch counter, in a
 * single static state. Start closes the old device, then tries the mixer unless silence was asked
 * for, and falls back to the silent device. Other calls reach the device through Device, which
 * installs the silent one if there is none.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/sdl/MixerAudioDevice.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    float listenerVolume = 1.0f;
    std::uint64_t epoch = 0;
};

AudioState& State() {
    static AudioState state;
    return state;
}

void Install(std::unique_ptr<AudioDevice> device) {
    AudioState& state = State();
    state.device = std::move(device);
    // A new device knows nothing of a volume set earlier, so the stored one is handed on.
    state.device->SetListenerVolume(state.listenerVolume);
    ++state.epoch;
    Log::Infof("[Audio] back-end: {}", state.device->Name());
}

}  // namespace

void Audio::Start(AudioBackend backend) {
    Shutdown();
    if (backend != AudioBackend::Silent) {
        std::string whyNot;
        if (auto mixer = MixerAudioDevice::Open(&whyNot)) {
            Install(std::move(mixer));
            return;
        }
        if (backend == AudioBackend::Device) {
            Log::Errorf("[Audio] no sound card ({}); playing silently", whyNot);
        } else {
            Log::Infof("[Audio] no sound card ({}); playing silently", whyNot);
        }
    }
    Install(std::make_unique<SilentAudioDevice>());
}

void Audio::Shutdown() {
    AudioState& state = State();
    if (!state.device) {
        return;
    }
    // Clips hold decoded samples of this device; the next one loads its own.
    AudioClips::Clear();
    state.device.reset();
    // Closing counts as a change too: a restart from epoch 1 goes to 2 here and to 3 in Install.
    ++state.epoch;
}

bool Audio::IsSilent() {
    return dynamic_cast<SilentAudioDevice*>(&Device()) != nullptr;
}

std::string_view Audio::BackendName() {
    return Device().Name();
}

void Audio::Update(float /*scaledDelta*/, float unscaledDelta) {
    // A negative step is passed on as zero, so the device's time does not run backwards.
    Device().Advance(std::max(0.0f, unscaledDelta));
}

void Audio::SetListenerVolume(float volume) {
    AudioState& state = State();
    // Stored even with no device, for Install to apply later.
    state.listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state.device) {
        state.device->SetListenerVolume(state.listenerVolume);
    }
}

float Audio::ListenerVolume() {
    return State().listenerVolume;
}

AudioDevice& Audio::Device() {
    AudioState& state = State();
    if (!state.device) {
        Install(std::make_unique<SilentAudioDevice>());
    }
    return *state.device;
}

std::uint64_t Audio::DeviceEpoch() {
    // Called for its effect: it may install the silent device, which raises the epoch read next. A
    // first call in a fresh run thus returns 1, not 0.
    Device();
    return State().epoch;
}

}  // namespace engine
