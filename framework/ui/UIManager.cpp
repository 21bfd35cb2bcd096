/*
 * Keeps the game's pages under one root canvas and shows, hides and orders them. The shared state
 * is one static struct: a map from name to page, a reference to the root canvas and a counter for
 * pop-up sorting. Open and Close first run InitCanvas, which does nothing while the root reference
 * is set and otherwise clears the map and adopts or creates a canvas. Open then finds the page by
 * the last part of its path, or instantiates and registers it, and calls OnOpen last in both
 * cases.
 */
#include "framework/ui/UIManager.h"

#include <vector>

#include "framework/core/CorvaneManager.h"
#include "framework/debug/GMManager.h"
#include "framework/ui/UiConsoleSection.h"
#include "framework/ui/UiPageComponentTypes.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"

namespace corvane {
namespace {

struct PageManagerState {
    UIManager::PageMap pages;
    engine::Ref<engine::Canvas> rootCanvas;
    // Offset the next pop-up gets above the root's sorting order. It starts at 1 so that the first
    // pop-up is already above the root.
    int deltaSortingOrder = 1;
};

PageManagerState& State() {
    static PageManagerState state;
    return state;
}

void GiveMainCamera(engine::Canvas& canvas) {
    // A camera the canvas already has is kept.
    if (!canvas.Camera()) {
        canvas.SetCamera(engine::Ref<engine::Component>(engine::Camera::Main()));
    }
}

UIBasePage* Find(std::string_view pageName) {
    const auto& pages = State().pages;
    // The map's std::less<> lets a string_view be looked up without building a std::string. An
    // entry whose reference yields nothing gives nullptr too, the same as an unknown name.
    const auto found = pages.find(pageName);
    return found == pages.end() ? nullptr : found->second.Get();
}

}  // namespace

void UIManager::Init() {
    // Comes before InitCanvas, which may instantiate a template.
    RegisterUiPageComponentTypes();
    InitCanvas();
    if (auto buildConfig = CorvaneManager::BuildConfig(); buildConfig && buildConfig->IsGMEnabled) {
        GMManager::OnDrawInstruct.Add(ConsoleSectionName, DrawUiConsoleSection);
    }
}

void UIManager::InitCanvas() {
    if (State().rootCanvas) {
        return;
    }
    if (!AdoptSceneRootCanvas()) {
        CreateRootCanvas();
    }
}

bool UIManager::AdoptSceneRootCanvas() {
    PageManagerState& state = State();
    // Old entries must go before the new canvas's pages are registered, because Register never
    // replaces a name that is taken.
    state.pages.clear();
    engine::Canvas* found = nullptr;
    for (engine::Canvas* canvas : engine::Scenes::FindComponents<engine::Canvas>(false)) {
        if (canvas->Object().Name() == RootCanvasName && canvas->Object().ActiveInHierarchy()) {
            found = canvas;
            break;
        }
    }
    if (!found) {
        return false;
    }
    // Set before the loop below, since UpdatePageOrder reads the root's layer and order from the
    // state.
    state.rootCanvas = found;
    found->Object().SetActive(true);
    GiveMainCamera(*found);
    // Pages placed active in the scene are adopted and hidden; inactive ones are left to their
    // templates.
    std::vector<UIBasePage*> placed;
    found->Object().GetComponentsInChildren<UIBasePage>(placed, false);
    for (UIBasePage* page : placed) {
        // Placed pop-ups use up offsets as well: from a fresh state two of them take 1 and 2, and
        // the next pop-up opened gets 3.
        UpdatePageOrder(*page);
        page->Object().SetActive(false);
        Register(*page);
    }
    return true;
}

void UIManager::CreateRootCanvas() {
    PageManagerState& state = State();
    state.pages.clear();
    engine::SceneObject* object = nullptr;
    // Without the template's JSON nothing is instantiated, and object stays null for the fallback
    // below.
    if (engine::ConfigAssets::LoadJson(RootCanvasTemplate)) {
        object = engine::Prefabs::Instantiate(RootCanvasTemplate);
    }
    if (!object) {
        // Pages still work on a plain canvas over the window; only the template's settings are lost.
        engine::Log::Warning("[UIManager] no root canvas template 'RootCanvas'; using a plain canvas");
        object = &engine::SceneObject::Create(std::string(RootCanvasName));
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasScaler>();
    }
    object->SetName(std::string(RootCanvasName));
    object->GetTransform().SetPosition(glm::vec3(0.0f));
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = &object->AddComponent<engine::Canvas>();
    }
    GiveMainCamera(*canvas);
    state.rootCanvas = canvas;
}

UIBasePage* UIManager::Open(std::string_view uiPage) {
    InitCanvas();
    engine::Canvas* root = RootCanvas();
    if (!root) {
        return nullptr;
    }
    UIBasePage* page = Find(PageName(uiPage));
    if (page) {
        page->Object().SetActive(true);
        // Reopening takes a new offset, so an old pop-up comes back on top: with A at 1 and B at
        // 2, opening A again gives it 3. Instantiate does this itself for a new page.
        UpdatePageOrder(*page);
    } else {
        page = Instantiate(uiPage);
        if (!page) {
            return nullptr;
        }
    }
    engine::SceneObject& rootObject = root->Object();
    page->Object().SetSiblingIndex(rootObject.ChildCount() - 1);
    page->OnOpen();
    return page;
}

void UIManager::Close(std::string_view uiPage) {
    InitCanvas();
    // There is no test for being open, so OnClose also runs for a registered page that is already
    // hidden.
    if (UIBasePage* page = Find(PageName(uiPage))) {
        page->Object().SetActive(false);
        page->OnClose();
    }
}

void UIManager::Close(UIBasePage& page) {
    // Goes by the object's current name, so renaming a page's object after Register breaks the
    // match with its key.
    Close(page.Object().Name());
}

bool UIManager::IsOpened(std::string_view uiPage) {
    const UIBasePage* page = Find(PageName(uiPage));
    // ActiveSelf reads the page's own flag, so an open page still counts as opened while the root
    // canvas is hidden.
    return page && page->Object().ActiveSelf();
}

void UIManager::UpdatePageOrder(UIBasePage& page) {
    if (!page.IsPopUp()) {
        return;
    }
    PageManagerState& state = State();
    auto* canvas = page.GetComponent<engine::Canvas>();
    engine::Canvas* root = state.rootCanvas.Get();
    if (!canvas || !root) {
        engine::Log::Errorf("[UIManager] the pop-up '{}' has no canvas of its own", page.Object().Name());
        return;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerId(root->SortingLayerId());
    canvas->SetSortingLayerName(root->SortingLayerName());
    // The layer is the root's, so only the order decides: a root order of 10 and an offset of 3
    // give 13, and the next pop-up gets 14.
    canvas->SetSortingOrder(root->SortingOrder() + state.deltaSortingOrder);
    ++state.deltaSortingOrder;
}

UIBasePage* UIManager::Instantiate(std::string_view uiPage) {
    engine::Canvas* root = RootCanvas();
    if (!root) {
        return nullptr;
    }
    engine::SceneObject* object = engine::Prefabs::Instantiate(uiPage, &root->Object());
    if (!object) {
        engine::Log::Errorf("[UIManager] cannot open the page '{}': it has no template", uiPage);
        return nullptr;
    }
    auto* page = object->GetComponent<UIBasePage>();
    if (!page) {
        engine::Log::Errorf("[UIManager] the template '{}' is not a page", uiPage);
        // The copy already hangs under the root canvas and would stay there after the failed open.
        engine::Destroy(*object);
        return nullptr;
    }
    // A pop-up needs its own canvas for UpdatePageOrder below.
    if (!object->GetComponent<engine::Canvas>()) {
        object->AddComponent<engine::Canvas>();
    }
    // Must come before Register, which takes the map key from the object's name.
    object->SetName(std::string(PageName(uiPage)));
    object->SetActive(true);
    Register(*page);
    UpdatePageOrder(*page);
    return page;
}

void UIManager::Register(UIBasePage& page) {
    const std::string& name = page.Object().Name();
    auto [at, added] = State().pages.try_emplace(name, engine::Ref<UIBasePage>(page));
    // Registering the same page twice is silent.
    if (!added && at->second.Get() != &page) {
        engine::Log::Errorf("[UIManager] two pages are named '{}'; the second one is not registered", name);
    }
}

std::string_view UIManager::PageName(std::string_view uiPage) {
    // The result points into uiPage and lives no longer than that string. A path ending in a slash
    // gives an empty name.
    const auto slash = uiPage.rfind('/');
    return slash == std::string_view::npos ? uiPage : uiPage.substr(slash + 1);
}

const UIManager::PageMap& UIManager::Pages() {
    return State().pages;
}

engine::Canvas* UIManager::RootCanvas() {
    return State().rootCanvas.Get();
}

int UIManager::DeltaSortingOrder() {
    return State().deltaSortingOrder;
}

void UIManager::ResetForTests() {
    State() = PageManagerState{};
}

}  // namespace corvane
