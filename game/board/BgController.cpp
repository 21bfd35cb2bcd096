/*
 * Keeps one sprite centred over the board camera's view. ChangeSprite takes the picture and
 * drawing mode from the catalogue, and CoverView turns them and the camera's present view into a
 * scale or a tiled size. CoverView runs after each frame, so a change of camera size needs no call
 * here. The player's saved background is applied on the first frame; until then the scene's own
 * picture is shown.
 */
#include "game/board/BgController.h"

#include "framework/record/RecordManager.h"
#include "game/board/BoardCatalogue.h"
#include "game/board/CameraController.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// Behind everything else the camera sees.
constexpr float BackgroundDepth = 50.0f;

}  // namespace

void BgController::OnCreated() {
    image_ = GetComponent<engine::SpriteRenderer>();
    // The scene's first picture may be drawn before this component's first frame.
    CoverView();
}

void BgController::OnFirstFrame() {
    if (const auto& selected = corvane::RecordManager::Data().SelectedBgName()) {
        ChangeSprite(*selected);
    }
}

void BgController::ChangeSprite(std::string_view bgId) {
    const PuzzleDatabase* database = BoardCatalogue::Database();
    const BgData* background = database ? database->GetBgDataByName(bgId) : nullptr;
    if (!background) {
        return;
    }
    if (auto sprite = BoardCatalogue::Sprite(background->BgSprite); sprite && image_) {
        image_->SetSprite(std::move(sprite));
    }
    sliced_ = background->DrawMode == 1;
    appliedName_ = background->Name;
    CoverView();
}

void BgController::DoAnimHeight(float /*height*/, float /*duration*/) {}

void BgController::OnAfterFrame() {
    CoverView();
}

void BgController::CoverView() {
    engine::SpriteRenderer* image = image_.Get();
    const engine::Camera* camera = CameraController::MainCamera();
    if (!image || !image->GetSprite() || !camera) {
        return;
    }
    // Cover the view at any size and aspect, as the layout changes the camera's size.
    const engine::OrthoView view = camera->View();
    const glm::vec2 size = image->GetSprite()->SizeInUnits();
    // Guards the divisions below against a sprite without extent.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const glm::vec2 viewSize{2.0f * view.HalfWidth(), 2.0f * view.orthoSize};
    engine::Transform& transform = GetTransform();
    if (sliced_) {
        // The larger ratio leaves no strip uncovered: a 4 x 6 sprite in a 6 x 12 view has ratios
        // 1.5 and 2, so it becomes 8 x 12 and overhangs at the sides.
        const float scale = std::max(viewSize.x / size.x, viewSize.y / size.y);
        image->SetDrawMode(engine::SpriteDrawMode::Simple);
        transform.SetLocalScale({scale, scale, 1.0f});
    } else {
        image->SetDrawMode(engine::SpriteDrawMode::Tiled);
        image->SetTiledSize(viewSize);
        // Undoes the scale a stretched background may have left, which would enlarge the tiled
        // area.
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    const glm::vec3 centre = camera->GetTransform().Position();
    transform.SetPosition({centre.x, centre.y, BackgroundDepth});
}

}  // namespace game
