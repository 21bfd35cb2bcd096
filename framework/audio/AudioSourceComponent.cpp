/*
 * Ties volume fades to the lifetime of an audio source: a fade works through a shared target that
 * tests its reference to the component before each access, so a fade left running reads 0 and
 * writes nothing once the component is gone.
 */
#include "framework/audio/AudioSourceComponent.h"

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace corvane {
namespace {

class SourceFadeTarget final : public TweenAudioSource {
public:
    explicit SourceFadeTarget(AudioSourceComponent& owner) : owner_(owner) {}

    float Volume() const override { return owner_ ? owner_->Source().Volume() : 0.0f; }
    void SetVolume(float volume) override {
        if (owner_) {
            owner_->Source().SetVolume(volume);
        }
    }
    // Turns false as soon as destruction is requested, before the component itself is gone.
    bool SceneObjectExists() const override { return owner_ && !owner_->Object().IsDestroyRequested(); }

private:
    engine::Ref<AudioSourceComponent> owner_;
};

}  // namespace

AudioSourceComponent::AudioSourceComponent() : fadeTarget_(std::make_shared<SourceFadeTarget>(*this)) {}

AudioSourceComponent::~AudioSourceComponent() = default;

// A fade may hold its own share of the target, so the reset gives up only this component's.
void AudioSourceComponent::OnDestroyed() {
    source_.Stop();
    fadeTarget_.reset();
}

}  // namespace corvane
