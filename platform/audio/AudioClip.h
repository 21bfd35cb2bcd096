#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound loaded once from a WAV or Ogg asset and shared by every source that plays it. Its length
// is known as soon as it is loaded; the back-end may decode its samples only when first played.
class AudioClip {
public:
    // What the audio back-end keeps for playing the clip (decoded samples on a sound card).
    class DeviceData {
    public:
        virtual ~DeviceData() = default;
    };

    AudioClip(std::string path, double durationSeconds, std::unique_ptr<DeviceData> data);

    const std::string& Path() const { return path_; }
    // The file name without folders and extension ("Click" for "Sounds/Click.wav").
    std::string Name() const;
    double Duration() const { return duration_; }
    const DeviceData* Data() const { return data_.get(); }

private:
    std::string path_;
    double duration_ = 0.0;
    std::unique_ptr<DeviceData> data_;
};

}  // namespace engine
