/*
 * Checks a template-driven page through its whole life: fields bind to objects by name, buttons
 * reach page methods, the dump reflects the current state, and message listeners leave with the
 * page. The probe page declares fields that succeed and fields that must fail, so the errors can
 * be counted exactly. Binding happens during instantiation and is finished by the time
 * OnPageCreated runs. What pages hear goes to a shared list that outlives them, which lets the
 * tests inspect it after pages are destroyed.
 */
#include "framework/ui/TemplatePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Messenger.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiComponentTypes.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

// What every probe page heard, as "<page name>:<value>".
std::vector<std::string>& Heard() {
    // Being static, the list carries over from one test to the next, so SetUp has to clear it.
    static std::vector<std::string> heard;
    return heard;
}

// A page with one field of each kind, and one the template lacks.
class ProbePage : public corvane::TemplatePage {
public:
    void OnTap() { ++taps; }
    // The name is read when the message arrives, so the name given by Make after instantiation is
    // the one recorded.
    void OnCount(int value) { Heard().push_back(Object().Name() + ":" + std::to_string(value)); }

    std::string deepButtonName;  // template value
    int taps = 0;
    bool titleBoundWhenCreated = false;

    corvane::PageButton ok_{this, "okBtn", &ProbePage::OnTap, "buttons/ok"};
    corvane::PageElement<engine::TextLabel> title_{this, "title", "texts/title"};
    // With IfShown the dump gives null while the label is hidden, and its text otherwise.
    corvane::PageElement<engine::TextLabel> hint_{this, "hint", {"texts/hint", corvane::DumpStyle::IfShown}};
    // With ActiveSelf the dump gives the object's own switch, which stays true even below an
    // inactive panel.
    corvane::PageElement<engine::SceneObject> badge_{
        this, "badge", {"badge", corvane::DumpStyle::ActiveSelf}};
    corvane::PageDumpValue tapsDump_{this, "taps", [this] { return taps; }};
    // Holds the address of the string, not its text, because the template's value is read only
    // after the page is constructed. It has no dump key, so the button does not appear in the
    // dump.
    corvane::PageButton deep_{this, &deepButtonName, &ProbePage::OnTap};
    // No object of this name exists in the template, so the field stays empty and logs an error.
    corvane::PageElement<engine::Image> missing_{this, "nowhere"};
    // The object exists but carries a TextLabel and no Button, so this field also stays empty and
    // logs an error.
    corvane::PageElement<engine::Button> titleAsButton_{this, "title"};

protected:
    void OnPageCreated() override {
        // Stored here because only at this moment does it prove that binding comes before
        // OnPageCreated; a later check could not tell.
        titleBoundWhenCreated = static_cast<bool>(title_);
        // Subscribes the page to the bus without any matching removal in this class; the listener
        // test relies on the base class to take it off.
        Listen("OnProbeCount", &ProbePage::OnCount);
    }
};

Json Node(const std::string& name, Json components, Json children = Json::array(), bool active = true) {
    return {{"name", name},
            {"active", active},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

Json ButtonNode(const std::string& name) {
    return Node(name, {{{"type", "RectPlacement"}}, {{"type", "Image"}}, {{"type", "Button"}}});
}

Json LabelNode(const std::string& name, const std::string& text, bool active = true) {
    return Node(name, {{{"type", "RectPlacement"}}, {{"type", "TextLabel"}, {"values", {{"text", text}}}}},
                Json::array(), active);
}

class TemplatePageTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Heard().clear();
        engine::RegisterUiComponentTypes();
        // The base class reads its own values first, then the probe adds the button name that
        // deep_ looks up.
        engine::ComponentTypes::Register<ProbePage>(
            "ProbePage", [](ProbePage& page, const auto& values, const auto& context) {
                corvane::UIBasePage::ReadPageValues(page, values, context);
                page.deepButtonName = values.value("deepButton", std::string());
            });
        // The elements sit at different depths, some below an inactive panel.
        const Json panel = Node("panel", {{{"type", "RectPlacement"}}},
                                {LabelNode("title", "Hello"), LabelNode("hint", "Tap", false),
                                 Node("badge", {{{"type", "RectPlacement"}}}), ButtonNode("deep")},
                                false);
        // Writes two templates that differ only in whether "deepButton" is given, so any
        // difference in the errors comes from that value.
        for (const bool withDeepButton : {true, false}) {
            Json values = Json::object();
            if (withDeepButton) {
                values["deepButton"] = "deep";
            }
            WriteAsset(
                withDeepButton ? "Pages/Probe" : "Pages/ProbeWithoutDeep",
                Node("Probe", {{{"type", "RectPlacement"}}, {{"type", "ProbePage"}, {"values", values}}},
                     {ButtonNode("okBtn"), panel}));
        }
    }

    // Several pages can come from one template; the name set here tells their messages apart.
    static ProbePage& Make(std::string_view resourcePath, const std::string& name) {
        engine::SceneObject* object = engine::Prefabs::Instantiate(resourcePath);
        EXPECT_NE(object, nullptr);
        object->SetName(name);
        return *object->GetComponent<ProbePage>();
    }
};

TEST_F(TemplatePageTest, EachFieldFindsItsElementWiresItsButtonAndFillsItsDumpEntry) {
    std::vector<std::string> errors;
    engine::ScopedLogSubscription log([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    ProbePage& page = Make("Pages/Probe", "Probe");

    EXPECT_TRUE(page.titleBoundWhenCreated);
    EXPECT_EQ(page.title_->Text(), "Hello");  // found below an inactive parent
    EXPECT_EQ(page.badge_.Object(), page.Object().Find("panel/badge"));
    EXPECT_FALSE(page.missing_);
    EXPECT_FALSE(page.titleAsButton_);
    // The errors come in the order the fields are declared: missing_ first, then titleAsButton_.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'nowhere'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'title'"), std::string::npos) << errors[1];
    // Empty fields take every operation without complaint.
    page.missing_.SetShown(true);
    page.missing_.SetLook(false);
    page.titleAsButton_.SetInteractable(false);

    page.ok_->Click();
    EXPECT_EQ(page.taps, 1);

    // Keys nest at their '/', entries come in declaration order, each in its style: the label
    // below the inactive panel shows its text, the hidden hint is null, the badge its own switch.
    EXPECT_EQ(page.DumpJson().dump(),
              R"({"buttons":{"ok":{"shown":true,"interactable":true}},"texts":{"title":"Hello","hint":null},)"
              R"("badge":true,"taps":1})");
    // Both the panel and the hint itself start inactive, so both are switched on before the hint's
    // text is expected. Each DumpJson call below reflects the state at that moment.
    page.Object().Find("panel")->SetActive(true);
    page.hint_.SetShown(true);
    page.ok_.SetInteractable(false);
    page.badge_.SetShown(false);
    EXPECT_EQ(page.DumpJson()["texts"]["hint"], "Tap");
    EXPECT_EQ(page.DumpJson()["buttons"]["ok"]["interactable"], false);
    EXPECT_EQ(page.DumpJson()["badge"], false);

    page.deep_->Click();  // bound by the name the template gave
    // One tap came from ok_ and one from deep_, since both fields call OnTap.
    EXPECT_EQ(page.taps, 2);

    // A template that leaves the name empty binds nothing there, and says nothing about it.
    errors.clear();
    ProbePage& plain = Make("Pages/ProbeWithoutDeep", "Plain");
    EXPECT_FALSE(plain.deep_);
    // The same two errors as for the first page; the unnamed button adds no third.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TemplatePageTest, LooksAndShowingReachTheElements) {
    ProbePage& page = Make("Pages/Probe", "Probe");
    // Recolouring works while the panel is still inactive, as the tint is checked before the panel
    // is switched on.
    page.title_.SetLook(false);
    EXPECT_EQ(page.title_->Tint(), corvane::GreyedTint);
    page.title_.SetLook(true);
    EXPECT_EQ(page.title_->Tint(), engine::Color::White());
    // Shown takes the parents into account: the title's own switch is on, yet it counts as hidden
    // until the panel is active.
    EXPECT_FALSE(page.title_.Shown());  // its panel is hidden
    page.Object().Find("panel")->SetActive(true);
    EXPECT_TRUE(page.title_.Shown());
}

TEST_F(TemplatePageTest, ListenersComeOffTheBusWithTheirPage) {
    ProbePage& first = Make("Pages/Probe", "First");
    ProbePage& second = Make("Pages/Probe", "Second");
    EXPECT_EQ(first.ListenerCount(), 1u);
    corvane::Messenger<int>::Broadcast("OnProbeCount", 1);
    EXPECT_EQ(corvane::MessengerInternal::ListenerCount("OnProbeCount"), 2u);

    engine::Destroy(first.Object());
    // Runs a frame after Destroy, so that the removal has gone through before the next broadcast.
    Frames(1);
    corvane::Messenger<int>::Broadcast("OnProbeCount", 2);
    EXPECT_EQ(corvane::MessengerInternal::ListenerCount("OnProbeCount"), 1u);

    engine::Destroy(second.Object());
    Frames(1);
    corvane::Messenger<int>::Broadcast("OnProbeCount", 3);
    // When the last listener goes, the event itself disappears from the bus, not just its count.
    EXPECT_FALSE(corvane::MessengerInternal::HasEvent("OnProbeCount"));
    // Value 1 reached both pages in the order they were made, value 2 only the second, and value 3
    // nobody.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"First:1", "Second:1", "Second:2"}));

    // A scene that goes takes its pages' listeners with it.
    Make("Pages/Probe", "Third");
    // Here no page is destroyed by hand and no frame follows, so shutting down must itself remove
    // the listener.
    engine::Runtime::Shutdown();
    EXPECT_FALSE(corvane::MessengerInternal::HasEvent("OnProbeCount"));
}

}  // namespace
