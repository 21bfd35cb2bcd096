#pragma once

#include <functional>
#include <string_view>

#include "game/pages/ItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

// One item slot of the shop: the item's picture, the lock and the marks of an owned item and of
// the item in use, over a tap area (the button on the slot's own object). Its parts are the
// children of those names; `rewardLockType` comes from the page layout.
class ContentField : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ContentField";
    static constexpr std::string_view PriceTextName = "priceText";

    // What the slot shows, as the state dump names it.
    enum class State { Locked, Unavailable, Owned, InUse };

    // Locked, can be taken now.
    void Lock();
    // Locked, cannot be taken now (no video ready, or too few coins): the tap area is off.
    void NoADLock();
    // Owned, not in use.
    void Deselect();
    // Owned and in use.
    void Select();

    // A tap on the slot calls onUseClick(index).
    void InitializeContent(int index, std::function<void(int)> onUseClick);
    // Shows the shop picture of entry `index` of that kind's catalogue.
    void RefreshContent(int index, ItemType skinTypeChosen);

    // Writes the price on the slot's price labels (those named "priceText"), if it has any.
    void SetPrice(int price);

    bool IsLocked() const;
    bool IsInUse() const;
    bool IsOwnedNotInUse() const;
    State CurrentState() const;
    static std::string_view StateName(State state);

    RewardLockType rewardLockType() const { return rewardLockType_; }
    void SetRewardLockType(RewardLockType type) { rewardLockType_ = type; }
    engine::Button* contentFieldBtn() const { return contentFieldBtn_.Get(); }
    engine::Image* contentFieldItem() const { return contentFieldItem_.Get(); }

protected:
    void OnCreated() override;

private:
    void FindParts();
    void Show(bool tapArea, bool locked, bool available, bool unavailable, bool check, bool use);

    engine::Ref<engine::Image> contentFieldItem_;
    engine::Ref<engine::SceneObject> lockedItem_;
    engine::Ref<engine::SceneObject> noADLockedStatus_;
    engine::Ref<engine::SceneObject> lockedStatus_;
    engine::Ref<engine::SceneObject> check_;
    engine::Ref<engine::SceneObject> useStatus_;
    engine::Ref<engine::Button> contentFieldBtn_;
    RewardLockType rewardLockType_ = RewardLockType::Coin;
    bool partsFound_ = false;
    engine::ActionList<>::Id tapAction_ = 0;
};

}  // namespace game
