/*
 * OnOpen notes the starting time that OnFrame measures against.
 */
#include "game/pages/TipsPage.h"

#include "framework/ui/UIManager.h"
#include "platform/time/Clock.h"

namespace game {

void TipsPage::OnOpen() {
    openedRealtime_ = engine::Clock::RealTimeSinceStartup();
}

void TipsPage::OnFrame() {
    const double open = engine::Clock::RealTimeSinceStartup() - openedRealtime_;
    // The slack lets a frame landing just short of the delay close the page.
    if (open + engine::Clock::kDeadlineSlackSeconds >= delayCloseTime_) {
        corvane::UIManager::Close(*this);
    }
}

}  // namespace game
