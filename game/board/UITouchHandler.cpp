#include "game/board/UITouchHandler.h"

#include "game/board/BoardHooks.h"
#include "game/board/BottlesManager.h"

namespace game {

void UITouchHandler::OnPointerClick(const PointerEventData& eventData) {
    if (BottleController* hit = BoardHooks::Current().RayCastBottle(eventData.x, eventData.y)) {
        BottlesManager::CheckHitBottle(*hit);
    }
}

}  // namespace game
