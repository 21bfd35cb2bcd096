/*
 * Looks a page up by name among the pages the UIManager holds and returns its JSON, or JSON null
 * when the name is absent or the page is not a TemplatePage.
 */
#include "game/pages/PageDump.h"

#include "framework/ui/TemplatePage.h"
#include "framework/ui/UIManager.h"

namespace game {

nlohmann::ordered_json PageDump(std::string_view pageName) {
    const auto& pages = corvane::UIManager::Pages();
    auto found = pages.find(pageName);
    auto* page = found == pages.end() ? nullptr : dynamic_cast<corvane::TemplatePage*>(found->second.Get());
    return page ? page->DumpJson() : nlohmann::ordered_json(nullptr);
}

}  // namespace game
