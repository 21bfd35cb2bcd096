#pragma once

#include <optional>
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
    // The entries as one field: its dump entry lists them, and automation addresses entry i as
    // "normalContentFields/i".
    class EntryList : public corvane::PageBinding {
    public:
        explicit EntryList(NormalChallengePage* page)
            : PageBinding(page, "normalContentFields"), page_(page) {}
        std::string_view AddressName() const override { return "normalContentFields"; }
        engine::SceneObject* AddressedObject(std::optional<std::size_t> index) const override;

    private:
        nlohmann::ordered_json DumpValue() const override;
        NormalChallengePage* page_;
    };

    corvane::PageButton closeBtn_{this, "closeBtn", &NormalChallengePage::Close, "buttons/close"};
    corvane::PageElement<engine::RectPlacement> contentFieldFather_{this, "contentFieldFather"};
    EntryList entryList_{this};
    corvane::PageDumpValue buildsDump_{this, "builds", [this] { return builds_; }};

    int normalContentFieldsAmount_ = 9;
    std::string normalContentFieldTemplate_;
    std::vector<engine::Ref<NormalChallengeContentField>> normalContentFields_;
    corvane::DialogAnimation animation_;
    int builds_ = 0;
};

}  // namespace game
