/*
 * Plays clips through SDL_mixer, giving each voice a mixer channel. Open loads the library, opens
 * the device and records the sample format it really got, which pitching and length calculation
 * depend on. Start has the clip's samples decoded, and resampled if pitched, then takes a free
 * channel and stores a new id in `channelVoices_`. Stop, IsPlaying and SetVolume go from the id
 * back to the channel through that table, so an id whose channel has been reused is no longer
 * found.
 */
#include "platform/audio/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/audio/ClipFormat.h"
#include "platform/audio/sdl/MixerLibrary.h"
#include "platform/base/AssetSource.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

// Only used once Open has loaded the library.
const MixerLibrary& Mixer() {
    return MixerLibrary::Loaded();
}

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
constexpr int kMixerVolume = MIX_MAX_VOLUME;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mixer().FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// A copy of a clip's samples played faster or slower. The chunk points into `samples`.
struct PitchedCopy {
    // Declared before `chunk` so that it is destroyed after it, and the chunk never outlives the
    // memory it points to.
    std::vector<Uint8> samples;
    ChunkPtr chunk;
};

// The samples of a clip in memory; nullptr when they cannot be decoded.
Mix_Chunk* Decode(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream ? Mixer().LoadWAV_RW(stream, 1) : nullptr;
}

// A clip's samples for the sound card. Clips whose length the header gives are decoded on their
// first play, not when loaded: the game loads every clip it might play at start-up, and decoding
// the music alone took longer than drawing the first frame. Until then only the clip's asset
// path is kept; its bytes are read again for decoding.
class MixerClipData final : public AudioClip::DeviceData {
public:
    MixerClipData(std::string file, ChunkPtr decoded) : file_(std::move(file)), chunk_(std::move(decoded)) {}
    // The decoded samples; nullptr (logged once) when the file cannot be decoded.
    Mix_Chunk* Chunk() const;
    // Pitch in thousandths, so nearby pitches share one copy.
    Mix_Chunk* PitchedChunk(float pitch, unsigned short format, int channels) const;

private:
    std::string file_;
    mutable ChunkPtr chunk_;
    mutable bool undecodable_ = false;
    mutable std::map<int, PitchedCopy> pitched_;
};

Mix_Chunk* MixerClipData::Chunk() const {
    if (!chunk_ && !undecodable_) {
        std::optional<AssetBytes> bytes = AssetSource::Current().Read(file_);
        chunk_.reset(bytes ? Decode(*bytes) : nullptr);
        if (!chunk_) {
            undecodable_ = true;
            Log::Errorf("[Audio] cannot load '{}': {}", file_, Mix_GetError());
        }
    }
    return chunk_.get();
}

// Linear interpolation between neighbouring frames. At pitch 1.5, output frame 3 reads source
// position 4.5 and so takes half of frame 4 and half of frame 5; 1000 source frames at pitch 2
// give 500.
template <typename Sample>
std::vector<Uint8> Resample(const Uint8* source, std::size_t bytes, int channels, double pitch) {
    const std::size_t frames = bytes / (sizeof(Sample) * channels);
    const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<Uint8> out(outFrames * channels * sizeof(Sample));
    auto read = [&](std::size_t frame, int channel) {
        Sample value;
        std::memcpy(&value, source + (frame * channels + channel) * sizeof(Sample), sizeof(Sample));
        return static_cast<double>(value);
    };
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * pitch;
        // Both indices stop at the last frame: 1000 frames at pitch 0.5 give 2000, and the last
        // reads position 999.5, where frame 1000 does not exist. With no source frames `outFrames`
        // is 0, so `frames - 1` is never evaluated.
        const std::size_t first = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t second = std::min(first + 1, frames - 1);
        const double mix = at - static_cast<double>(first);
        for (int channel = 0; channel < channels; ++channel) {
            const auto value =
                static_cast<Sample>(read(first, channel) * (1.0 - mix) + read(second, channel) * mix);
            std::memcpy(out.data() + (frame * channels + channel) * sizeof(Sample), &value, sizeof(Sample));
        }
    }
    return out;
}

Mix_Chunk* MixerClipData::PitchedChunk(float pitch, unsigned short format, int channels) const {
    Mix_Chunk* whole = Chunk();
    // 1.2496 and 1.2504 both give key 1250. Anything that rounds to 1000 plays the original
    // samples.
    const int key = static_cast<int>(std::lround(pitch * 1000.0f));
    if (!whole || key == 1000 || whole->alen == 0) {
        return whole;
    }
    if (auto found = pitched_.find(key); found != pitched_.end()) {
        return found->second.chunk.get();
    }
    PitchedCopy copy;
    // Taken from the key, not from `pitch`, so the shared copy does not depend on which caller
    // made it.
    const double exactPitch = key / 1000.0;
    // SDL_mixer converts samples to the device's format when loading, so this format tells how to
    // read `abuf`.
    if (format == AUDIO_S16SYS) {
        copy.samples = Resample<Sint16>(whole->abuf, whole->alen, channels, exactPitch);
    } else if (format == AUDIO_F32SYS) {
        copy.samples = Resample<float>(whole->abuf, whole->alen, channels, exactPitch);
    } else {
        Log::Warning("[Audio] pitch is only applied to 16-bit or float output; playing unpitched");
        return whole;
    }
    copy.chunk.reset(Mixer().QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size())));
    if (!copy.chunk) {
        return whole;
    }
    // Moving the vector hands over its heap buffer, so the chunk's pointer into it stays valid.
    return pitched_.emplace(key, std::move(copy)).first->second.chunk.get();
}

// Maps 0..1 to 0..128, so 0.5 gives 64. The clamp also keeps out negative values, which SDL_mixer
// takes as a query and not as a volume.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kMixerVolume));
}

}  // namespace

// The library comes first because every Mixer() call goes through its function pointers. A failed
// OpenAudio also shuts the SDL audio subsystem down again.
std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* whyNot) {
    auto fail = [whyNot](const char* step) {
        if (whyNot) {
            *whyNot = std::string(step) + ": " + SDL_GetError();
        }
        return nullptr;
    };
    if (!MixerLibrary::Load(whyNot)) {
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return fail("SDL audio");
    }
    if (Mixer().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("Mix_OpenAudio");
    }
    if ((Mixer().Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warningf("[Audio] SDL_mixer has no Ogg support ({}); only WAV clips will load", Mix_GetError());
    }
    // The device may open with another rate or channel count than asked for, so the actual values
    // are read back.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mixer().QuerySpec(&frequency, &format, &channels);
    // Must match the initial size of `channelVoices_`, since that table is indexed by channel
    // number.
    Mixer().AllocateChannels(kFirstChannels);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels), channelVoices_(kFirstChannels, 0) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Shuts down in the reverse order of Open; -1 halts all channels.
    Mixer().HaltChannel(-1);
    Mixer().CloseAudio();
    Mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> MixerAudioDevice::LoadClip(std::string path, AssetReader& file) {
    if (auto format = ReadClipFormat(file)) {
        return std::make_shared<const AudioClip>(path, format->DurationSeconds(),
                                                 std::make_unique<MixerClipData>(path, nullptr));
    }
    // SDL_mixer also decodes formats whose headers we do not read; their length is only known
    // from their samples, so they are decoded now.
    const auto bytes = file.ReadAll();
    ChunkPtr chunk(bytes ? Decode(*bytes) : nullptr);
    if (!chunk) {
        Log::Errorf("[Audio] cannot load '{}': {}", path, Mix_GetError());
        return nullptr;
    }
    // The decoded samples are in the device's format, so its figures apply and not the file's:
    // 16-bit stereo has 4 bytes a frame, and 176400 bytes at 44100 Hz last 1 second.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * outputChannels_;
    const double duration = bytesPerFrame > 0 && frequency_ > 0
                                ? static_cast<double>(chunk->alen) / bytesPerFrame / frequency_
                                : 0.0;
    return std::make_shared<const AudioClip>(path, duration,
                                             std::make_unique<MixerClipData>(path, std::move(chunk)));
}

VoiceId MixerAudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    const int channel = PlayOnFreeChannel(clip, settings);
    if (channel < 0) {
        return 0;
    }
    // Overwrites the id of whatever finished on this channel, so an old id cannot reach the new
    // sound. Ids start at 1 because 0 means no voice.
    channelVoices_[static_cast<std::size_t>(channel)] = ++lastId_;
    return lastId_;
}

// Asks the mixer, not the table, which channels are idle, because a sound that ends by itself
// leaves its id behind. When none is, the table and the mixer grow together by 16, from 32 to 48
// and so on up to 256, and the first new channel is used.
int MixerAudioDevice::FreeChannel() {
    for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel) {
        if (Mixer().Playing(static_cast<int>(channel)) == 0) {
            return static_cast<int>(channel);
        }
    }
    if (channelVoices_.size() >= static_cast<std::size_t>(kMostChannels)) {
        return -1;
    }
    const std::size_t first = channelVoices_.size();
    channelVoices_.resize(first + 16, 0);
    Mixer().AllocateChannels(static_cast<int>(channelVoices_.size()));
    return static_cast<int>(first);
}

int MixerAudioDevice::PlayOnFreeChannel(const AudioClip& clip, const VoiceSettings& settings) {
    const auto* data = dynamic_cast<const MixerClipData*>(clip.Data());
    if (!data) {
        Log::Errorf("[Audio] clip '{}' was not loaded for the sound card", clip.Path());
        return -1;
    }
    Mix_Chunk* chunk = data->PitchedChunk(settings.pitch, format_, outputChannels_);
    if (!chunk) {
        return -1;
    }
    // Sought only once there are samples to play, so an undecodable clip does not add channels.
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warningf("[Audio] every one of {} channels is busy; '{}' not played", channelVoices_.size(),
                      clip.Name());
        return -1;
    }
    // The volume goes on before the sound starts, so no first buffer plays at the last voice's.
    Mixer().Volume(channel, ToMixerVolume(settings.volume));
    if (Mixer().PlayChannel(channel, chunk, settings.loop ? -1 : 0) < 0) {
        Log::Warningf("[Audio] cannot play '{}': {}", clip.Name(), Mix_GetError());
        return -1;
    }
    return channel;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    // 0 marks a channel without a voice, so searching for it would find an unused channel.
    if (voice == 0) {
        return -1;
    }
    auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    return found == channelVoices_.end() ? -1 : static_cast<int>(found - channelVoices_.begin());
}

void MixerAudioDevice::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mixer().HaltChannel(channel);
        channelVoices_[static_cast<std::size_t>(channel)] = 0;
    }
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // The id stays in the table after the sound has run out, so finding it is not enough.
    return channel >= 0 && Mixer().Playing(channel) != 0;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mixer().Volume(channel, ToMixerVolume(volume));
    }
}

void MixerAudioDevice::SetListenerVolume(float volume) {
    Mixer().MasterVolume(ToMixerVolume(volume));
}

}  // namespace engine
