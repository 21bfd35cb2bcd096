#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/ui/UIBasePage.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"

namespace corvane {

// Opens and closes the game's pages by template. A page is created from its template the first
// time it is opened, under the root canvas, and kept: closing hides it, opening again shows the
// same instance. Pages are known by their object name, which is the template's name (the last
// part of its resource path), so names must be unique. Pop-ups opened later draw above those
// opened before. When the root canvas goes away with its scene, the next call forgets the old
// pages and adopts the new scene's "RootCanvas", or creates one from the template "RootCanvas".
// Main thread only.
class UIManager {
public:
    static constexpr std::string_view RootCanvasName = "RootCanvas";
    static constexpr std::string_view RootCanvasTemplate = "RootCanvas";
    static constexpr std::string_view ConsoleSectionName = "UIManager";
    using PageMap = std::map<std::string, engine::Ref<UIBasePage>, std::less<>>;

    // Makes sure there is a root canvas; in console builds adds the "hide / show UI" section.
    static void Init();
    static void InitCanvas();

    // Shows the page of that template (creating it on first use), puts it last among the root
    // canvas's children and runs its OnOpen, also when it was already open. nullptr, with an
    // error line, when the template does not exist or is not a page.
    static UIBasePage* Open(std::string_view uiPage);
    template <typename Page>
    static Page* Open(std::string_view uiPage) {
        return dynamic_cast<Page*>(Open(uiPage));
    }
    // Hides the page and then runs its OnClose; a page that was never opened is left alone.
    static void Close(std::string_view uiPage);
    static void Close(UIBasePage& page);
    static bool IsOpened(std::string_view uiPage);

    // Gives a pop-up the next sorting order above the root canvas; other pages are left alone.
    static void UpdatePageOrder(UIBasePage& page);
    // A copy of the template under the root canvas, registered; nullptr when there is none.
    static UIBasePage* Instantiate(std::string_view uiPage);

    // "Pages/Main" -> "Main": the name a template's page is known by.
    static std::string_view PageName(std::string_view uiPage);

    static const PageMap& Pages();
    static engine::Canvas* RootCanvas();
    static int DeltaSortingOrder();

    // No pages, no root canvas, sorting offset 1: the state at the start of a run (tests).
    static void ResetForTests();

private:
    static bool AdoptSceneRootCanvas();
    static void CreateRootCanvas();
    static void Register(UIBasePage& page);
};

}  // namespace corvane
