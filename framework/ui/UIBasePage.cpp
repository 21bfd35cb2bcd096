/*
 * Reads the values shared by page templates; without "IsPopUp" the page keeps its current setting.
 */
#include "framework/ui/UIBasePage.h"

namespace corvane {

void UIBasePage::ReadPageValues(UIBasePage& page, const nlohmann::ordered_json& values,
                                const engine::PrefabContext&) {
    page.SetIsPopUp(values.value("IsPopUp", page.IsPopUp()));
}

}  // namespace corvane
