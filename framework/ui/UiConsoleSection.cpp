/*
 * Draws one debug console button that flips the active flag of the root canvas's object, and does
 * nothing while there is no root canvas.
 */
#include "framework/ui/UiConsoleSection.h"

#include "framework/ui/UIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/debugui/ConsoleUi.h"

namespace corvane {

void ToggleRootCanvas() {
    if (engine::Canvas* root = UIManager::RootCanvas()) {
        engine::SceneObject& object = root->Object();
        object.SetActive(!object.ActiveSelf());
    }
}

void DrawUiConsoleSection() {
    if (engine::ConsoleUi::Button("隐藏 / 显示 UI")) {
        ToggleRootCanvas();
    }
}

}  // namespace corvane
