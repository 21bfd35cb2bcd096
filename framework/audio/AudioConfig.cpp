#include "framework/audio/AudioConfig.h"

#include <string>

#include "framework/core/ListExtensions.h"
#include "platform/audio/AudioClips.h"
#include "platform/base/JsonFields.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;
using engine::JsonField;

// The asset names each clip by its resource path. A clip the asset does not name (an empty
// path, or no text) stays empty, like one whose file cannot be loaded.
struct ClipByPath {
    void Read(const Json& json, AudioConfig::Clip& clip) const {
        const bool named = json.is_string() && !json.get_ref<const std::string&>().empty();
        clip = named ? engine::AudioClips::Load(json.get_ref<const std::string&>()) : nullptr;
    }
};

// A list of clips as above, entry by entry; anything but a list names none.
struct ClipsByPath {
    void Read(const Json& json, std::vector<AudioConfig::Clip>& clips) const {
        clips.clear();
        if (!json.is_array()) {
            return;
        }
        for (const Json& path : json) {
            ClipByPath{}.Read(path, clips.emplace_back());
        }
    }
};

constexpr engine::JsonFieldList kAudioConfigFields{
    JsonField{"MusicAudioClips", &AudioConfig::MusicAudioClips, ClipsByPath{}},
    JsonField{"Bottle", &AudioConfig::Bottle, ClipByPath{}},
    JsonField{"Pour", &AudioConfig::Pour, ClipsByPath{}},
    JsonField{"FillUp", &AudioConfig::FillUp, ClipByPath{}},
    JsonField{"Victory", &AudioConfig::Victory, ClipByPath{}},
    JsonField{"Click", &AudioConfig::Click, ClipByPath{}},
    JsonField{"Open", &AudioConfig::Open, ClipByPath{}},
    JsonField{"Close", &AudioConfig::Close, ClipByPath{}},
    JsonField{"Random", &AudioConfig::Random, ClipByPath{}},
    JsonField{"RandomResult", &AudioConfig::RandomResult, ClipByPath{}},
    JsonField{"Equip", &AudioConfig::Equip, ClipByPath{}},
    JsonField{"PopUp", &AudioConfig::PopUp, ClipByPath{}},
    JsonField{"Withdrawal", &AudioConfig::Withdrawal, ClipByPath{}},
    JsonField{"PourNegeative", &AudioConfig::PourNegeative, ClipByPath{}}};

}  // namespace

AudioConfig::Clip AudioConfig::GetRandomMusic() const {
    if (MusicAudioClips.empty()) {
        return nullptr;
    }
    return ListExtensions::GetRandomItem(MusicAudioClips);
}

void from_json(const Json& json, AudioConfig& config) {
    kAudioConfigFields.Read(json, config);
}

}  // namespace corvane
