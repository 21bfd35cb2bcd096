/*
 * Checks how JSON files become trees of scene objects with their components filled in. The fixture
 * writes templates into a temporary asset root and registers two small component types whose
 * readers copy values from the JSON. Tests then instantiate a template by its path and look at the
 * objects, the values and the errors logged. The second fixture adds templates that refer to other
 * templates and change them. Parsed files and templates are cached by path, so both caches are
 * cleared whenever the files behind the paths may have changed.
 */
#include "platform/core/Prefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/base/AssetRoots.h"
#include "platform/base/ConfigAssets.h"
#include "platform/core/ComponentTypes.h"

namespace {

using engine::ComponentTypes;
using engine::Prefabs;
using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;

// Sees, when created, what a page sees: its values and the objects its values point at.
struct Gauge : engine::Component {
    float speed = 0;
    glm::vec4 tint{1.0f};
    Ref<SceneObject> needle;
    bool needleKnownWhenCreated = false;
    // Starts at a value that is neither the default speed nor the one in the template, so a
    // creation hook that never ran cannot pass for one that saw either.
    float speedWhenCreated = -1;
    // Copies what is known at this moment. Looking at the fields after instantiation could not
    // tell values set before creation from values set later.
    void OnCreated() override {
        needleKnownWhenCreated = static_cast<bool>(needle);
        speedWhenCreated = speed;
    }
};
struct Label : engine::Component {
    std::string text;
};

class PrefabTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = testsupport::UniqueTempFolder("prefab_test");
        std::filesystem::create_directories(root_ / "Pages");
        // Holds one example of each feature: a position without z, a rotation given as one number,
        // a reference to a descendant, an unknown component type, an inactive object with a
        // disabled component, and a text value of the wrong type under "Broken".
        std::ofstream(root_ / "Pages" / "Dial.json") << R"({
            "name": "Dial",
            "transform": { "position": [1, 2], "rotation": 30, "scale": [2, 2, 1] },
            "components": [
                { "type": "Gauge", "values": { "speed": 2.5, "tint": [1, 0, 0], "needle": "Face/Needle" } },
                { "type": "Nonsense" }
            ],
            "children": [
                { "name": "Face", "children": [
                    { "name": "Needle", "active": false,
                      "components": [ { "type": "Label", "enabled": false, "values": { "text": "hi" } } ] } ] },
                { "name": "Broken", "components": [ { "type": "Label", "values": { "text": 5 } } ] }
            ]
        })";
        // Lacks the name a template needs, so it is valid JSON but not a valid tree.
        std::ofstream(root_ / "NotATree.json") << R"({ "children": [] })";
        // Asset roots are global, so the previous ones are kept for TearDown to put back.
        saved_ = engine::AssetRoots::Get();
        engine::AssetRoots::Set({root_});
        // Both layers have to go: the parsed JSON and the templates built from it. Either could
        // still answer for a path from an earlier root.
        engine::ConfigAssets::ClearCache();
        Prefabs::ClearCache();
        // The reader runs for each Gauge that is built. Members left out of the JSON fall back to
        // the defaults given here, and the needle's path is turned into an object through the
        // context.
        ComponentTypes::Register<Gauge>("Gauge", [](Gauge& gauge, const auto& values, const auto& context) {
            gauge.speed = values.value("speed", 0.0f);
            gauge.tint = engine::JsonToColor(values.value("tint", nlohmann::ordered_json()));
            gauge.needle = context.Find(values.value("needle", nlohmann::ordered_json()));
        });
        ComponentTypes::Register<Label>("Label", [](Label& label, const auto& values, const auto&) {
            // Strict on purpose: a missing or non-string "text" throws, and this is what the
            // "Broken" child uses to cause an error.
            label.text = values.at("text").template get<std::string>();
        });
        engine::Log::SetStandardErrorEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetStandardErrorEnabled(true);
        // Roots are restored before the caches are cleared, so nothing read from the temporary
        // folder answers for the real roots.
        engine::AssetRoots::Set(saved_);
        engine::ConfigAssets::ClearCache();
        Prefabs::ClearCache();
        EngineTest::TearDown();
    }
    std::filesystem::path root_;
    std::vector<std::filesystem::path> saved_;
};

TEST_F(PrefabTest, InstantiatesTheTreeWithValuesInPlaceBeforeCreation) {
    std::vector<std::string> errors;
    engine::ScopedLogSubscription subscription([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    SceneObject* dial = Prefabs::Instantiate("Pages/Dial");
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->Name(), "Dial");
    EXPECT_EQ(&dial->OwnerScene(), &engine::Scenes::Current());
    // The missing z of the position becomes 0, and the single rotation number turns about z.
    EXPECT_EQ(dial->GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(dial->GetTransform().LocalEulerAngles(), glm::vec3(0, 0, 30));
    EXPECT_EQ(dial->GetTransform().LocalScale(), glm::vec3(2, 2, 1));

    auto* gauge = dial->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(dial->ComponentCount(), 1u);  // the unknown type is left out
    // The needle lies two levels below the gauge, so the whole tree must exist before the first
    // component is created.
    EXPECT_TRUE(gauge->needleKnownWhenCreated);
    EXPECT_EQ(gauge->speedWhenCreated, 2.5f);
    // Three numbers give a colour with full alpha.
    EXPECT_EQ(gauge->tint, glm::vec4(1, 0, 0, 1));
    // Paths find inactive objects too; the needle is switched off in the template.
    SceneObject* needle = dial->Find("Face/Needle");
    EXPECT_EQ(gauge->needle.Get(), needle);
    EXPECT_FALSE(needle->ActiveSelf());
    auto* label = needle->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->Enabled());
    // Values are filled in even though the label is disabled on an inactive object.
    EXPECT_EQ(label->text, "hi");

    // One error for the unknown type, one for the values that do not fit.
    ASSERT_EQ(errors.size(), 2u);
    // The errors come in tree order: the root's components are handled before its children.
    EXPECT_NE(errors[0].find("Nonsense"), std::string::npos);
    EXPECT_NE(errors[1].find("Broken"), std::string::npos);
}

TEST_F(PrefabTest, CopiesAreIndependentAndTheTemplateIsParsedOnce) {
    auto prefab = Prefabs::Load("Pages/Dial");
    ASSERT_TRUE(prefab);
    // The same pointer comes back, so the second load was answered from the cache.
    EXPECT_EQ(Prefabs::Load("Pages/Dial"), prefab);
    SceneObject& holder = SceneObject::Create("holder");
    holder.GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject& first = Prefabs::Instantiate(*prefab, &holder);
    SceneObject& second = Prefabs::Instantiate(*prefab, &holder);
    EXPECT_EQ(first.Parent(), &holder);
    // The holder sits at x = 10 and the template at x = 1, which gives 11.
    EXPECT_EQ(first.GetTransform().Position(), glm::vec3(11, 2, 0));  // local placement kept under the parent
    first.GetComponent<Gauge>()->speed = 9;
    EXPECT_EQ(second.GetComponent<Gauge>()->speed, 2.5f);
    // The reference leads into the second copy's own tree, not to the first copy or the template.
    EXPECT_EQ(second.GetComponent<Gauge>()->needle.Get(), second.Find("Face/Needle"));
}

// A part used twice on a page, once changed and once as it is, and once inside another part.
class PrefabReferenceTest : public PrefabTest {
protected:
    void SetUp() override {
        // Runs first because it sets `root_`, which Write needs.
        PrefabTest::SetUp();
        Write("Parts/Knob", R"({
            "name": "knob", "transform": { "position": [1, 0] },
            "components": [ { "type": "Gauge", "values": { "speed": 1, "tint": [0, 1, 0], "needle": "Face/Needle" } } ],
            "children": [
                { "name": "Face", "children": [
                    { "name": "Needle", "components": [ { "type": "Label", "values": { "text": "part" } } ] } ] },
                { "name": "Cap", "active": false } ]
        })");
        // A template that is itself a reference: it renames the knob and changes one text deep
        // inside it.
        Write("Parts/Dial", R"({ "template": "Parts/Knob", "name": "dial",
            "overrides": { "Face/Needle": { "values": { "Label": { "text": "dial" } } } } })");
        // "left" uses each kind of change: transform, values, overrides by path, an added
        // component and an added child. "right" changes only its name, and "nested" puts a change
        // of its own on top of those in Parts/Dial.
        Write("Pages/Board", R"({
            "name": "Board",
            "components": [ { "type": "Gauge", "values": { "needle": "left/Face/Needle" } } ],
            "children": [
                { "template": "Parts/Knob", "name": "left", "transform": { "scale": [2, 2, 1] },
                  "values": { "Gauge": { "speed": 3 } },
                  "overrides": { "Face/Needle": { "values": { "Label": { "text": "left" } } },
                                 "Cap": { "name": "Lid", "active": true } },
                  "components": [ { "type": "Label", "values": { "text": "added" } } ],
                  "children": [ { "name": "Extra" } ] },
                { "template": "Parts/Knob", "name": "right" },
                { "template": "Parts/Dial", "name": "nested", "values": { "Gauge": { "speed": 7 } } } ]
        })");
    }

    // Replaces a file that is already there but leaves the caches alone. A path that has been
    // loaded before needs both caches cleared to show the new content.
    void Write(const std::string& resourcePath, const std::string& json) const {
        const auto path = root_ / (resourcePath + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }

    static std::vector<std::string> ChildNames(const SceneObject& object) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            names.push_back(object.Child(i).Name());
        }
        return names;
    }
    // Expects the full path and a Label on it; a knob without them would crash the test instead of
    // failing it.
    static std::string NeedleText(const SceneObject& knob) {
        return knob.Find("Face/Needle")->GetComponent<Label>()->text;
    }
};

TEST_F(PrefabReferenceTest, AReferenceIsACopyOfItsTemplateWithTheChangesItMakes) {
    SceneObject* board = Prefabs::Instantiate("Pages/Board");
    ASSERT_NE(board, nullptr);
    EXPECT_THAT(ChildNames(*board), ElementsAre("left", "right", "nested"));

    SceneObject& left = *board->Find("left");
    // Changes are merged member by member: giving a scale leaves the template's position as it
    // was.
    EXPECT_EQ(left.GetTransform().LocalPosition(), glm::vec3(1, 0, 0));  // the template's
    EXPECT_EQ(left.GetTransform().LocalScale(), glm::vec3(2, 2, 1));     // the change
    auto* gauge = left.GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->speed, 3.0f);
    EXPECT_EQ(gauge->tint, glm::vec4(0, 1, 0, 1));  // members not changed stay
    // The gauge from the template and the label added by the page.
    EXPECT_EQ(left.ComponentCount(), 2u);
    EXPECT_EQ(left.GetComponent<Label>()->text, "added");
    // The renamed "Cap" keeps its place, and the added child comes after those of the template.
    EXPECT_THAT(ChildNames(left), ElementsAre("Face", "Lid", "Extra"));
    EXPECT_TRUE(left.Find("Lid")->ActiveSelf());
    EXPECT_EQ(NeedleText(left), "left");

    // Paths in a part lead from where it is used; the page's own paths from the page.
    EXPECT_EQ(gauge->needle.Get(), left.Find("Face/Needle"));
    SceneObject& right = *board->Find("right");
    EXPECT_EQ(right.GetComponent<Gauge>()->needle.Get(), right.Find("Face/Needle"));
    EXPECT_EQ(board->GetComponent<Gauge>()->needle.Get(), left.Find("Face/Needle"));

    // The other use is the template as it is: the changes went to the copy only.
    EXPECT_EQ(right.GetComponent<Gauge>()->speed, 1.0f);
    EXPECT_FALSE(right.Find("Cap")->ActiveSelf());
    EXPECT_EQ(NeedleText(right), "part");
    // Looks at the cached template itself: the 3 given to "left" must not have been written back
    // into it.
    EXPECT_EQ(Prefabs::Load("Parts/Knob")->Root().components[0].values["speed"], 1);

    // A part made of a part takes the changes of both.
    SceneObject& nested = *board->Find("nested");
    // The page's 7 replaces the knob's 1, while the text set by Parts/Dial in between stays.
    EXPECT_EQ(nested.GetComponent<Gauge>()->speed, 7.0f);
    EXPECT_EQ(NeedleText(nested), "dial");
    EXPECT_EQ(nested.GetComponent<Gauge>()->needle.Get(), nested.Find("Face/Needle"));
}

TEST_F(PrefabReferenceTest, AReferenceThatCannotBeResolvedMakesTheTemplateUnreadable) {
    // Two templates that contain each other. Without a check for this, resolving either would
    // never end.
    Write("Parts/LoopA", R"({ "name": "a", "children": [ { "template": "Parts/LoopB" } ] })");
    Write("Parts/LoopB", R"({ "name": "b", "children": [ { "template": "Parts/LoopA" } ] })");
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({ "name": "P", "children": [ { "template": "Parts/Nowhere" } ] })", "'Parts/Nowhere'"},
        {R"({ "name": "P", "children": [ { "template": "Parts/Knob", "overrides": { "Face/Gone": {} } } ] })",
         "has no 'Gone'"},
        {R"({ "name": "P", "children": [ { "template": "Parts/Knob", "values": { "Label": { "text": "x" } } } ] })",
         "has no Label"},
        {R"({ "name": "P", "children": [ { "template": "Pages/Broken" } ] })", "refers back to itself"},
        {R"({ "name": "P", "children": [ { "template": "Parts/LoopA" } ] })", "refers back to itself"},
    };
    for (const auto& broken : cases) {
        // Every case rewrites the same path, so a cached template would make the later cases test
        // the first file again.
        Prefabs::ClearCache();
        engine::ConfigAssets::ClearCache();
        Write("Pages/Broken", broken.json);
        std::vector<std::string> errors;
        engine::ScopedLogSubscription subscription([&](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        EXPECT_EQ(Prefabs::Instantiate("Pages/Broken"), nullptr) << broken.json;
        ASSERT_FALSE(errors.empty()) << broken.json;
        // The last error names the page that was asked for, while the cause may be reported in any
        // of them, for example in a part further down.
        EXPECT_NE(errors.back().find("'Pages/Broken'"), std::string::npos) << errors.back();
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& error) {
            return error.find(broken.error) != std::string::npos;
        })) << broken.json;
    }
    // A failed template must not leave a half-built tree in the scene.
    EXPECT_EQ(engine::Scenes::Current().RootCount(), 0u);
}

TEST_F(PrefabTest, MissingAndMalformedTemplatesGiveNothing) {
    // A path without a file and a file without a usable tree end the same way: a null result and
    // no new root object.
    EXPECT_EQ(Prefabs::Instantiate("Nowhere"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate("NotATree"), nullptr);
    EXPECT_EQ(engine::Scenes::Current().RootCount(), 0u);
}

}  // namespace
