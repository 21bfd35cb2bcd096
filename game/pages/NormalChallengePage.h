#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/TemplatePage.h"
#include "game/pages/NormalChallengeContentField.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectPlacement.h"

namespace game {

// The list of every normal-challenge level, in a horizontal strip: each opens when the player's
// normal level reaches its number and can then be played again and again, each time for a
// reward video. The entries are made once per run and brought up to date at every opening.
class NormalChallengePage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "NormalChallengePage";
    static constexpr float EntryWidth = 200.0f;

    void OnOpen() override;

    void InitItems();
    void UpdateItems();
    void OnContentButtonClick(int index);
    void Close();
    // Starts the level numbered by the record's normal-challenge wins, without a video. No
    // control of the list is wired to it.
    void OnClick();

    // Template values.
    void SetNormalContentFieldsAmount(int amount) { normalContentFieldsAmount_ = amount; }
    int NormalContentFieldsAmount() const { return normalContentFieldsAmount_; }
    void SetNormalContentFieldTemplate(std::string resourcePath) {
        normalContentFieldTemplate_ = std::move(resourcePath);
    }

    // How often the list was built in this page's life (once per run).
    int Builds() const { return builds_; }

protected:
    void OnPageCreated() override;

private:
    nlohmann::ordered_json EntriesDump() const;

    corvane::PageButton closeBtn_{this, "closeBtn", &NormalChallengePage::Close, "buttons/close"};
    corvane::PageElement<engine::RectPlacement> contentFieldFather_{this, "contentFieldFather"};
    corvane::PageDumpValue entriesDump_{this, "normalContentFields", [this] { return EntriesDump(); }};
    corvane::PageDumpValue buildsDump_{this, "builds", [this] { return builds_; }};

    int normalContentFieldsAmount_ = 9;
    std::string normalContentFieldTemplate_;
    std::vector<engine::Ref<NormalChallengeContentField>> normalContentFields_;
    corvane::DialogAnimation animation_;
    int builds_ = 0;
};

}  // namespace game
