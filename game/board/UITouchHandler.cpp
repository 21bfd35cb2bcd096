/*
 * Turns a press and its release into a tap and passes the bottle under it, if there is one, to the
 * board. The router delivers presses only between OnEnabled and OnDisabled, and OnPointerUp relies
 * on the point that OnPointerDown stored.
 */
#include "game/board/UITouchHandler.h"

#include <glm/geometric.hpp>

#include "game/board/BottlesManager.h"
#include "platform/render/Camera.h"
#include "platform/render/OrthoView.h"

namespace game {

void UITouchHandler::OnEnabled() {
    registration_ = engine::InputRouter::Main().Add(*this, InputPriority);
}

void UITouchHandler::OnDisabled() {
    registration_.Reset();
}

bool UITouchHandler::OnPointerDown(const engine::PointerEvent& event) {
    pressedAt_ = event.position;
    return true;
}

void UITouchHandler::OnPointerUp(const engine::PointerEvent& event) {
    // Only the press and release points are compared; a distance of exactly 40 pixels still counts
    // as a tap.
    if (glm::distance(event.position, pressedAt_) > TapSlopPixels) {
        return;
    }
    // The ray cast wants y counted from the bottom, and the conversion needs the screen height for
    // that.
    const glm::vec2 screen =
        engine::OrthoView::WindowToScreen(event.position, static_cast<float>(engine::Camera::ScreenSize().y));
    OnPointerClick({screen.x, screen.y});
}

void UITouchHandler::OnPointerClick(const PointerEventData& eventData) {
    if (BottleController* hit = BottlesManager::RayCastBottle(eventData.x, eventData.y)) {
        BottlesManager::CheckHitBottle(*hit);
    }
}

}  // namespace game
