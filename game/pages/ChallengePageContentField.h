#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "game/pages/UIEffect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace game {

// One day of the challenge calendar: the reward's icon and count, and one of three looks —
// taken (dimmed, ticked), not yet, or earnable now (marked). Its elements are the children of
// its object by these names; its effects are every UIEffect below it.
class ChallengePageContentField : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ChallengePageContentField";

    enum class Status { Default, Taken, Available };

    void RewardGetStatus();
    void DefaultStatus();
    void NowAvailable();

    // The reward shown: an extra-bottle icon, or else the undo icon, and "X" + the count.
    void ShowReward(bool bottle, int count);

    Status CurrentStatus() const { return status_; }
    // {"state": "taken" | "default" | "available", "icon": "bottle" | "undo", "reward": "X2"}.
    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;

private:
    void Bind();
    void SetLook(Status status, float effectFactor, bool buttonInteractable, bool checked, bool available);

    bool bound_ = false;
    engine::Ref<engine::TextLabel> indexText_;
    engine::Ref<engine::TextLabel> rewardText_;
    engine::Ref<engine::Image> undoImage_;
    engine::Ref<engine::Image> bottleImage_;
    engine::Ref<engine::Image> availableImage_;
    engine::Ref<engine::Button> btnGet_;
    engine::Ref<engine::Image> check_;
    std::vector<engine::Ref<UIEffect>> slotEffects_;
    Status status_ = Status::Default;
};

}  // namespace game
