#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class AudioDevice;

enum class AudioBackend : std::uint8_t {
    Auto,    // the sound card when there is one, otherwise silent (with a log line)
    Device,  // the sound card, or silent with an error line when it cannot be opened
    Silent,  // headless runs and tests
};

// The audio back-end of the run, chosen once at start-up, and the listener's volume.
class Audio {
public:
    static void Start(AudioBackend backend = AudioBackend::Auto);
    // Stops every voice, forgets cached clips and closes the device.
    static void Shutdown();

    static bool IsSilent();
    static std::string_view BackendName();

    // Once a frame; sound runs on real time, so only the unscaled step counts.
    static void Update(float scaledDelta, float unscaledDelta);

    // Scales every source, 0 to 1.
    static void SetListenerVolume(float volume);
    static float ListenerVolume();

    // The back-end in use; a run that never called Start gets the silent one.
    static AudioDevice& Device();
    // Changes whenever the back-end does, so sources can tell that their voices are gone.
    static std::uint64_t DeviceEpoch();
};

}  // namespace engine
