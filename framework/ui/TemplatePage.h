#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

#include "framework/core/EventListeners.h"
#include "framework/ui/PageBinding.h"
#include "framework/ui/PageElement.h"
#include "framework/ui/UIBasePage.h"

namespace corvane {

// A page whose fields are bound to the elements of its template by their own declarations. One
// line per field finds the element, wires a button to its handler and names its dump entry:
//
//   class ShopPage : public corvane::TemplatePage {
//       ...
//       corvane::PageButton closeBtn_{this, "closeBtn", &ShopPage::Close, "buttons/close"};
//       corvane::PageElement<engine::TextLabel> coinText_{this, "coinText", "texts/coin"};
//       corvane::PageElement<engine::SceneObject> redPoint_{this, "RedPoint", "redPoint"};
//   };
//
// Everything is bound when the page is created, before OnPageCreated; an element the template
// lacks is logged and stays empty. Handlers registered with Listen come off the event bus when
// the page is destroyed, so none is left behind to call into a page that is gone.
class TemplatePage : public UIBasePage {
public:
    // The page as a tester sees it: every dump entry its fields declare, in declaration order,
    // nested at the '/' of their keys (the state dump's section of the page).
    nlohmann::ordered_json DumpJson() const;

    // The object a field address leads to: the field's name, then the index of an element of a
    // list field, then a path below that object, e.g. "contentFields/2" or "closeBtn/icon".
    // nullptr when no field of the page goes by that name or the index is out of range.
    engine::SceneObject* FindByAddress(std::string_view address) const;

    // How many event handlers the page has on the bus.
    std::size_t ListenerCount() const { return listeners_.Count(); }

protected:
    TemplatePage() = default;

    // Once the page's elements are bound: its own set-up (listeners, tweens) goes here.
    virtual void OnPageCreated() {}
    // When the page is destroyed, before its listeners come off the bus.
    virtual void OnPageDestroyed() {}

    template <typename Page, MessengerArgumentType T>
    void Listen(std::string_view eventType, void (Page::*handler)(T)) {
        listeners_.Listen(eventType, static_cast<Page*>(this), handler);
    }

    void OnCreated() final;
    void OnDestroyed() final;

private:
    friend class PageBinding;
    void Enrol(PageBinding& binding) { bindings_.push_back(&binding); }
    void WireTemplateEvents(engine::SceneObject& object);
    const PageAction* FindAction(std::string_view name) const;

    EventListeners listeners_;
    // The page's own members, in declaration order.
    std::vector<PageBinding*> bindings_;
};

}  // namespace corvane
