#include "framework/audio/AudioConfig.h"

#include <string>

#include "framework/core/ListExtensions.h"
#include "platform/audio/AudioClips.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

AudioConfig::Clip ClipAt(const Json& json, const char* field) {
    const auto found = json.find(field);
    if (found == json.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        return nullptr;
    }
    return engine::AudioClips::Load(found->get_ref<const std::string&>());
}

std::vector<AudioConfig::Clip> ClipsAt(const Json& json, const char* field) {
    std::vector<AudioConfig::Clip> clips;
    const auto found = json.find(field);
    if (found == json.end() || !found->is_array()) {
        return clips;
    }
    for (const Json& path : *found) {
        const std::string text = path.is_string() ? path.get<std::string>() : std::string();
        clips.push_back(text.empty() ? nullptr : engine::AudioClips::Load(text));
    }
    return clips;
}

}  // namespace

AudioConfig::Clip AudioConfig::GetRandomMusic() const {
    if (MusicAudioClips.empty()) {
        return nullptr;
    }
    return ListExtensions::GetRandomItem(MusicAudioClips);
}

void from_json(const Json& json, AudioConfig& config) {
    config.MusicAudioClips = ClipsAt(json, "MusicAudioClips");
    config.Bottle = ClipAt(json, "Bottle");
    config.Pour = ClipsAt(json, "Pour");
    config.FillUp = ClipAt(json, "FillUp");
    config.Victory = ClipAt(json, "Victory");
    config.Click = ClipAt(json, "Click");
    config.Open = ClipAt(json, "Open");
    config.Close = ClipAt(json, "Close");
    config.Random = ClipAt(json, "Random");
    config.RandomResult = ClipAt(json, "RandomResult");
    config.Equip = ClipAt(json, "Equip");
    config.PopUp = ClipAt(json, "PopUp");
    config.Withdrawal = ClipAt(json, "Withdrawal");
    config.PourNegeative = ClipAt(json, "PourNegeative");
}

}  // namespace corvane
