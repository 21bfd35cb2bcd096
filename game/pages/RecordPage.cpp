/*
 * Builds the rows once and resets the scroll position whenever the page opens. OnOpen sets the
 * speed, lets UpdateItems create the rows if needed and move the view to its start, then starts a
 * task that sets the position again after a delay. Close moves the view back as well before it
 * closes the page.
 */
#include "game/pages/RecordPage.h"

#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/GameController.h"
#include "game/pages/ListCells.h"
#include "game/pages/PageSound.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

void RecordPage::OnOpen() {
    corvane::TimeManager::SetSpeed(1.0f);
    UpdateItems();
    StartTask(ScrollValueChange());
}

void RecordPage::UpdateItems() {
    InitializeRecord();
    if (myScrollRect_) {
        myScrollRect_->SetVerticalPosition(1.0f);
    }
}

void RecordPage::InitializeRecord() {
    if (hasInitialized_) {
        return;
    }
    // Set before the checks below, so an attempt that finds something missing is not repeated by
    // later openings.
    hasInitialized_ = true;
    GameController::SetCanRefresh(true);
    const PuzzleDatabase* database = GameController::LevelDatabase();
    const auto row =
        recordContentFieldPath_.empty() ? nullptr : engine::Prefabs::Load(recordContentFieldPath_);
    engine::SceneObject* father = contentFieldFather_.Get();
    if (!database || !row || !father) {
        engine::Log::Warning(
            "RecordPage: no rows without the level database, the row template and its parent");
        return;
    }
    for (std::size_t i = 0; i < database->cashRules.size(); ++i) {
        engine::SceneObject& made = MakeListCell(*row, *father, static_cast<int>(i));
        // Inside this if, row is the new cell's component and hides the template variable of the
        // same name.
        if (auto* row = made.GetComponent<RecordContentField>()) {
            recordContentFields_.Add(*row);
        }
        made.SetActive(false);
    }
}

void RecordPage::CloseRecordContentField() {
    noInfo_.SetShown(false);
    for (const auto& field : recordContentFields_.Cells()) {
        if (field) {
            field->Object().SetActive(false);
        }
    }
}

void RecordPage::Close() {
    PlayClickSound();
    if (myScrollRect_) {
        myScrollRect_->SetVerticalPosition(1.0f);
    }
    // The close button closes the page as well: nothing else in the game would take it off the
    // screen again.
    corvane::UIManager::Close(*this);
}

engine::Task RecordPage::ScrollValueChange() {
    // The wait suspends only this task; OnOpen has long returned when it resumes.
    co_await engine::WaitSeconds(ScrollRestoreSeconds);
    if (myScrollRect_) {
        // scrollPos_ holds 1.0, the position UpdateItems set too, so a scroll made during the wait
        // is undone.
        myScrollRect_->SetVerticalPosition(scrollPos_);
    }
    // Comes last, because it stops this task along with the page's others.
    StopAllTasks();
}

float RecordPage::ScrollPosition() const {
    return myScrollRect_ ? myScrollRect_->VerticalPosition() : 0.0f;
}

}  // namespace game
