#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/PageCellList.h"
#include "framework/ui/TemplatePage.h"
#include "game/pages/RecordContentField.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The list of the player's withdrawal records. Its rows (one per cash rule) are made the first
// time the page opens and kept hidden: there are no records yet, so the page shows its notice.
// Opening it runs the game at normal speed.
class RecordPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "RecordPage";
    static constexpr float ScrollRestoreSeconds = 1.0f;

    void OnOpen() override;

    void UpdateItems();
    void InitializeRecord();
    void CloseRecordContentField();
    // The close button.
    void Close();
    // Records kept by earlier versions of the game: there are none.
    void ReadOldRecord() {}

    const std::vector<engine::Ref<RecordContentField>>& RecordContentFields() const {
        return recordContentFields_.Cells();
    }

    // Template value: the row template's resource path.
    void SetRecordContentField(std::string resourcePath) {
        recordContentFieldPath_ = std::move(resourcePath);
    }

private:
    engine::Task ScrollValueChange();
    float ScrollPosition() const;

    corvane::PageButton closeBtn_{this, "closeBtn", &RecordPage::Close, "buttons/close"};
    corvane::PageElement<engine::TextLabel> noInfo_{this, "noInfo", {"noInfo", corvane::DumpStyle::IfShown}};
    corvane::PageElement<engine::SceneObject> contentFieldFather_{this, "contentFieldFather"};
    corvane::PageElement<engine::TextLabel> playerIDText_{this, "playerIDText", "texts/playerID"};
    corvane::PageElement<engine::TextLabel> playerNameText_{this, "playerNameText", "texts/playerName"};
    corvane::PageElement<engine::TextLabel> playerPidText_{this, "playerPidText", "texts/playerPid"};
    corvane::PageElement<engine::ScrollView> myScrollRect_{this, "myScrollRect"};
    corvane::PageDumpValue rowCountDump_{this, "rowCount", [this] { return recordContentFields_.Count(); }};
    corvane::PageCellList<RecordContentField> recordContentFields_{
        this, "recordContentFields", "recordContentFields",
        [](const RecordContentField& row) { return row.DumpJson(); }};
    corvane::PageDumpValue scrollDump_{this, "scrollPosition", [this] { return ScrollPosition(); }};
    corvane::PageDumpValue initializedDump_{this, "initialized", [this] { return hasInitialized_; }};

    std::string recordContentFieldPath_;
    float scrollPos_ = 1.0f;
    bool hasInitialized_ = false;
};

}  // namespace game
