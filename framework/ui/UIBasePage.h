#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"

namespace engine {
class PrefabContext;
}

namespace corvane {

// Base of every page: a screen or dialog under the root canvas that the page manager shows and
// hides, never destroys. OnOpen runs once the page is visible and on top of its siblings;
// OnClose once it is hidden.
class UIBasePage : public engine::Component {
public:
    // A pop-up gets its own sorting order above everything opened before it; other pages draw in
    // the root canvas's order.
    bool IsPopUp() const { return isPopUp_; }
    void SetIsPopUp(bool popUp) { isPopUp_ = popUp; }

    virtual void OnOpen() {}
    virtual void OnClose() {}

    // The values every page template may set ("IsPopUp"); page readers call it first.
    static void ReadPageValues(UIBasePage& page, const nlohmann::ordered_json& values,
                               const engine::PrefabContext& context);

private:
    bool isPopUp_ = false;
};

}  // namespace corvane
