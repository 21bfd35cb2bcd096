#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

#include "platform/render/Color.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace game {

// One entry of the normal-challenge list: the level's picture, the level number it opens at,
// and its play button, locked until the player's normal level reaches that number. An entry
// already won shows the pass mark and offers to play again. Its elements are the children of
// its object by these names.
class NormalChallengeContentField : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "NormalChallengeContentField";
    static constexpr engine::Color OpenLevelTextColor{0x72 / 255.0f, 0x40 / 255.0f, 0x24 / 255.0f, 1.0f};

    using OnContentClick = std::function<void(int index)>;

    // Once per run, when the list is built: number, picture and the first lock look.
    void InitItem(int index);
    // At every opening of the list: the lock look from the player's progress now, and the tap
    // action, which replaces any earlier one.
    void UpdateItem(int index, const OnContentClick& onContentClick);
    void ReMoveListener(int index, const OnContentClick& onContentClick);

    // Open at the player's current normal level.
    static bool IsOpen(int index);

    // {"level", "button", "open", "enabled", "pass", "lockShown", "preview"}.
    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;

private:
    void Bind();
    void SetButtonEnabled(bool enabled);

    bool bound_ = false;
    int index_ = -1;
    engine::Ref<engine::Button> btnChallenge_;
    engine::Ref<engine::Image> btnForbidImg_;
    engine::Ref<engine::TextLabel> btnChallengeText_;
    engine::Ref<engine::TextLabel> levelText_;
    engine::Ref<engine::Image> previewImg_;
    engine::Ref<engine::Image> lockedBgImg_;
    engine::Ref<engine::Image> lockImg_;
    engine::Ref<engine::SceneObject> pass_;
};

}  // namespace game
