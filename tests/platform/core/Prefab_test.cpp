#include "platform/core/Prefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <fstream>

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
    float speedWhenCreated = -1;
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
        std::ofstream(root_ / "NotATree.json") << R"({ "children": [] })";
        saved_ = engine::AssetRoots::Get();
        engine::AssetRoots::Set({root_});
        engine::ConfigAssets::ClearCache();
        Prefabs::ClearCache();
        ComponentTypes::Register<Gauge>("Gauge", [](Gauge& gauge, const auto& values, const auto& context) {
            gauge.speed = values.value("speed", 0.0f);
            gauge.tint = engine::JsonToColor(values.value("tint", nlohmann::ordered_json()));
            gauge.needle = context.Find(values.value("needle", nlohmann::ordered_json()));
        });
        ComponentTypes::Register<Label>("Label", [](Label& label, const auto& values, const auto&) {
            label.text = values.at("text").template get<std::string>();
        });
        engine::Log::SetStandardErrorEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetStandardErrorEnabled(true);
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
    EXPECT_EQ(dial->GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(dial->GetTransform().LocalEulerAngles(), glm::vec3(0, 0, 30));
    EXPECT_EQ(dial->GetTransform().LocalScale(), glm::vec3(2, 2, 1));

    auto* gauge = dial->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(dial->ComponentCount(), 1u);  // the unknown type is left out
    EXPECT_TRUE(gauge->needleKnownWhenCreated);
    EXPECT_EQ(gauge->speedWhenCreated, 2.5f);
    EXPECT_EQ(gauge->tint, glm::vec4(1, 0, 0, 1));
    SceneObject* needle = dial->Find("Face/Needle");
    EXPECT_EQ(gauge->needle.Get(), needle);
    EXPECT_FALSE(needle->ActiveSelf());
    auto* label = needle->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(label->text, "hi");

    // One error for the unknown type, one for the values that do not fit.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Nonsense"), std::string::npos);
    EXPECT_NE(errors[1].find("Broken"), std::string::npos);
}

TEST_F(PrefabTest, CopiesAreIndependentAndTheTemplateIsParsedOnce) {
    auto prefab = Prefabs::Load("Pages/Dial");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(Prefabs::Load("Pages/Dial"), prefab);
    SceneObject& holder = SceneObject::Create("holder");
    holder.GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject& first = Prefabs::Instantiate(*prefab, &holder);
    SceneObject& second = Prefabs::Instantiate(*prefab, &holder);
    EXPECT_EQ(first.Parent(), &holder);
    EXPECT_EQ(first.GetTransform().Position(), glm::vec3(11, 2, 0));  // local placement kept under the parent
    first.GetComponent<Gauge>()->speed = 9;
    EXPECT_EQ(second.GetComponent<Gauge>()->speed, 2.5f);
    EXPECT_EQ(second.GetComponent<Gauge>()->needle.Get(), second.Find("Face/Needle"));
}

TEST_F(PrefabTest, MissingAndMalformedTemplatesGiveNothing) {
    EXPECT_EQ(Prefabs::Instantiate("Nowhere"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate("NotATree"), nullptr);
    EXPECT_EQ(engine::Scenes::Current().RootCount(), 0u);
}

}  // namespace
