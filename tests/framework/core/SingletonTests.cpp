/*
 * Checks the life cycle that Singleton gives a component class. Instance() takes a component that
 * already exists, or else creates a persistent object named by kTypeName. Once the instance has
 * gone with its scene or the runtime has shut down, Instance() returns null until
 * ResetSingletonsForTests() is called. The fixture registers an empty scene, "Start", and a scene
 * "Game" that brings its own LevelManager, so loading one after the other unloads a manager.
 */
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

struct ProbeManager : Singleton<ProbeManager> {
    static constexpr std::string_view kTypeName = "ProbeManager";
};

// Asks for itself while it is being created, as managers do when OnCreated starts their work.
struct SelfAskingManager : Singleton<SelfAskingManager> {
    static constexpr std::string_view kTypeName = "SelfAskingManager";
    SelfAskingManager* seenWhileCreated = nullptr;
    // Runs inside the outer Instance() call, so the nested call must already find this component;
    // otherwise it would set about creating another.
    void OnCreated() override { seenWhileCreated = Instance(); }
};

struct LevelManager : Singleton<LevelManager> {
    static constexpr std::string_view kTypeName = "LevelManager";
};

class SingletonTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Runtime::RegisterScene("Start", [](engine::Scene&) {});
        engine::Runtime::RegisterScene("Game", [](engine::Scene& scene) {
            scene.CreateObject("GameController").AddComponent<LevelManager>();
        });
    }
};

TEST_F(SingletonTest, FirstAccessCreatesAPersistentObjectNamedAfterTheClass) {
    engine::Runtime::LoadScene("Start");
    ProbeManager* first = ProbeManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "ProbeManager");
    EXPECT_TRUE(first->Object().OwnerScene().IsPersistent());

    // The reference would turn empty if the object were destroyed, so it proves survival across
    // the scene change before the pointers are compared.
    engine::Ref<ProbeManager> held(first);
    engine::Runtime::LoadScene("Game");
    Frames(2);
    ASSERT_TRUE(held);
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_EQ(engine::Scenes::FindComponents<ProbeManager>().size(), 1u);
}

TEST_F(SingletonTest, AnExistingComponentIsFoundEvenOnAnInactiveObject) {
    engine::SceneObject& placed = engine::Scenes::Current().CreateObject("Placed");
    ProbeManager& existing = placed.AddComponent<ProbeManager>();
    placed.SetActive(false);

    EXPECT_EQ(ProbeManager::Instance(), &existing);
    // No root object with the class name means that the lookup used the placed component and
    // created nothing.
    EXPECT_EQ(engine::Scenes::FindRoot("ProbeManager"), nullptr);
}

TEST_F(SingletonTest, ASceneSingletonIsGoneForTheRestOfTheRunOnceItsSceneUnloads) {
    engine::Runtime::LoadScene("Game");
    // The instance has to be obtained while its scene is loaded, so that its loss can then be
    // seen.
    ASSERT_NE(LevelManager::Instance(), nullptr);
    EXPECT_EQ(LevelManager::Instance()->Object().Name(), "GameController");

    engine::Runtime::LoadScene("Start");
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    // Loading the scene again brings a new component, but the class stays shut down.
    engine::Runtime::LoadScene("Game");
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    EXPECT_EQ(engine::Scenes::FindRoot("LevelManager"), nullptr);
}

TEST_F(SingletonTest, AManagerMayAskForItselfWhileItIsCreated) {
    SelfAskingManager* manager = SelfAskingManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->seenWhileCreated, manager);
    EXPECT_EQ(engine::Scenes::FindComponents<SelfAskingManager>().size(), 1u);
}

TEST_F(SingletonTest, TheTestResetEndsTheShutDownOfARun) {
    ASSERT_NE(ProbeManager::Instance(), nullptr);
    // A runtime shutdown has the same effect as an unloaded scene: asking again gives null instead
    // of a new object.
    engine::Runtime::Shutdown();
    EXPECT_EQ(ProbeManager::Instance(), nullptr);

    ResetSingletonsForTests();
    ProbeManager* fresh = ProbeManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Object().Name(), "ProbeManager");
}

}  // namespace
}  // namespace corvane
