/*
 * Builds a page from a template written to disk and checks how its declared fields connect to
 * objects in the tree. Addresses start from a field name and may continue with a list index and a
 * child path, whatever the objects in between are called. The same page also shows how a list
 * dumps missing elements and how event lists in the template get attached to named page handlers.
 * Make writes the template and instantiates it, so an error subscription has to exist before Make
 * is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/PageElementList.h"
#include "framework/ui/TemplatePage.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/TemplateEvents.h"
#include "platform/ui/UiComponentTypes.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

// A component whose "onPing" event list the template wires to page handlers.
class Pinger : public engine::Component, public engine::TemplateEventSource {
public:
    // Pairs the list to be filled with the handler names to put in it. The names come from the
    // template through the reader registered in SetUp, so they must be read before this is called.
    std::vector<engine::TemplateEvent> TemplateEvents() override { return {{&onPing, handlers}}; }
    engine::ActionList<> onPing;
    std::vector<std::string> handlers;
};

// A page with a row of three buttons whose objects are not named after their positions.
class RowPage : public corvane::TemplatePage {
public:
    int pings = 0;
    // The second argument names the object to bind, and the last is the key path for the dump; the
    // two are independent.
    corvane::PageButton close_{this, "closeBtn", &RowPage::Close, "buttons/close"};
    // Expects three elements under the object "slots". The lambda turns each bound button into its
    // dump value, here whether it can be pressed.
    corvane::PageElementList<engine::Button> slots_{this, "slots", 3, "slots",
                                                    [](const engine::Button& b) { return b.Interactable(); }};
    // Publishes the lambda under the name "OnPing", the name a template has to use to reach it.
    corvane::PageAction ping_{this, "OnPing", [this] { ++pings; }};

private:
    void Close() {}
};

// The default children value is an explicit empty array, so a leaf still writes a list.
Json Node(const std::string& name, Json components, Json children = Json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

Json ButtonNode(const std::string& name, Json children = Json::array()) {
    return Node(name, {{{"type", "RectPlacement"}}, {{"type", "Image"}}, {{"type", "Button"}}},
                std::move(children));
}

class PageAddressTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::RegisterUiComponentTypes();
        engine::ComponentTypes::Register<RowPage>("RowPage");
        // The reader runs for each Pinger made from a template. A template without "onPing" passes
        // a null JSON value on to TemplateHandlerNames.
        engine::ComponentTypes::Register<Pinger>(
            "Pinger", [](Pinger& pinger, const Json& values, const auto&) {
                pinger.handlers = engine::TemplateHandlerNames(values.value("onPing", Json()));
            });
    }

    // Names the slot objects a, b, c by position, so a lookup by index cannot succeed by matching
    // a name. Passing 2 leaves the list, which wants three, one short.
    RowPage& Make(int slotCount, Json pingHandlers) {
        Json slots = Json::array();
        for (int i = 0; i < slotCount; ++i) {
            // Json::array: a braced list of one json is a copy for one compiler and an array for another.
            slots.push_back(ButtonNode(std::string(1, static_cast<char>('a' + i)),
                                       Json::array({Node("label", {{{"type", "RectPlacement"}}})})));
        }
        // The pinger sits beside the slots below "panel", not on the page object, so the wiring
        // has to reach down to a nested component.
        const Json pinger = Node("pinger", {{{"type", "Pinger"}, {"values", {{"onPing", pingHandlers}}}}});
        WriteAsset("Pages/Row", Node("Row", {{{"type", "RectPlacement"}}, {{"type", "RowPage"}}},
                                     {ButtonNode("closeBtn"),
                                      Node("panel", {{{"type", "RectPlacement"}}},
                                           {Node("slots", {{{"type", "RectPlacement"}}}, slots), pinger})}));
        engine::SceneObject* object = engine::Prefabs::Instantiate("Pages/Row");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RowPage>();
    }
};

TEST_F(PageAddressTest, FieldNamesAndIndicesLeadToTheirObjects) {
    RowPage& page = Make(3, Json::array());
    engine::SceneObject& slots = *page.Object().Find("panel/slots");
    // For example, "slots/1/label" takes the field slots, then its element 1, which is the object
    // b, then the child label of b.
    const struct {
        const char* address;
        const engine::SceneObject* expected;
    } cases[] = {
        {"closeBtn", page.Object().Find("closeBtn")},
        {"slots", &slots},
        {"slots/0", slots.Find("a")},
        {"slots/2", slots.Find("c")},
        {"slots/1/label", slots.Find("b/label")},
        {"slots/3", nullptr},     // past the end
        {"slots/-1", nullptr},    // not an index, and no child of that name
        {"closeBtn/0", nullptr},  // a single element has no elements
        {"panel", nullptr},       // an object, but no field of the page
        {"", nullptr},
    };
    for (const auto& [address, expected] : cases) {
        EXPECT_EQ(page.FindByAddress(address), expected) << address;
    }
}

TEST_F(PageAddressTest, AListDumpsEveryElementAndNullForOnesTheTemplateLacks) {
    std::vector<std::string> errors;
    engine::ScopedLogSubscription log([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    RowPage& page = Make(2, Json::array());
    // Element 1 is switched off so that the dump shows a false beside a true, and the missing
    // third element shows as null.
    page.slots_[1]->SetInteractable(false);
    EXPECT_EQ(page.DumpJson()["slots"], Json::parse("[true, false, null]"));
    EXPECT_EQ(page.slots_[2], nullptr);
    EXPECT_EQ(page.FindByAddress("slots/2"), nullptr);
    // The dump, the index access and the address lookup all touched the missing slot, yet one
    // error is logged in total, so reading an empty element adds none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("slots/2"), std::string::npos);
}

TEST_F(PageAddressTest, TemplateWiresEventListsToThePageHandlersItNames) {
    std::vector<std::string> errors;
    engine::ScopedLogSubscription log([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    RowPage& page = Make(3, Json::array({"OnPing", "OnNothing", "OnPing"}));
    Pinger* pinger = page.Object().Find("panel/pinger")->GetComponent<Pinger>();
    ASSERT_NE(pinger, nullptr);
    // Of three names two are known. The repeated one is added twice rather than merged, so one Run
    // raises pings by two, and the unknown name between them does not stop the wiring.
    EXPECT_EQ(pinger->onPing.Count(), 2u);
    pinger->onPing.Run();
    EXPECT_EQ(page.pings, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OnNothing"), std::string::npos);
}

}  // namespace
