/*
 * Checks how scenes are registered, loaded, replaced, searched and shut down. The fixture
 * registers the builders "Menu" and "Game"; tests load them by name and read the effect from
 * Scenes and from the Recorder log. The moment of the switch depends on the call: at once outside
 * a frame, at the frame's end from within one, and for a background load in a frame after
 * activation is allowed. Objects moved to the persistent scene outlive a switch but not a
 * shutdown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/SceneLoad.h"

namespace {

using engine::Ref;
using engine::Runtime;
using engine::SceneObject;
using engine::Scenes;
using enginetest::Recorder;
using testing::ElementsAre;

struct Manager : engine::Component {};
struct Player : engine::Component {};

// Looks its neighbour up when created, the way pages and singletons do.
struct Looker : engine::Component {
    // Works only if the whole scene is built before creation hooks run, since the manager may be
    // added after this component.
    void OnCreated() override { sawManager = Scenes::FindComponent<Manager>() != nullptr; }
    bool sawManager = false;
};

class SceneTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::Take();
        // The looker is added before the manager. A creation hook that ran as soon as its
        // component was added would find no manager.
        Runtime::RegisterScene("Menu", [](engine::Scene& scene) {
            scene.CreateObject("looker").AddComponent<Looker>();
            scene.CreateObject("menu").AddComponent<Recorder>();
            scene.CreateObject("manager").AddComponent<Manager>();
        });
        Runtime::RegisterScene(
            "Game", [](engine::Scene& scene) { scene.CreateObject("game").AddComponent<Recorder>(); });
    }
};

TEST_F(SceneTest, ABuiltSceneIsCreatedOnlyAfterItsBuilderReturns) {
    Runtime::LoadScene("Menu");
    EXPECT_EQ(Scenes::Current().Name(), "Menu");
    EXPECT_TRUE(Scenes::FindComponent<Looker>()->sawManager);
    // No frame has run yet, so the "first" hook is still to come.
    EXPECT_THAT(Recorder::Take(), ElementsAre("menu.created", "menu.enabled"));
}

TEST_F(SceneTest, LoadingReplacesTheCurrentSceneButNotThePersistentOne) {
    Runtime::LoadScene("Menu");
    // New objects join the current scene, so the keeper belongs to "Menu" and goes away with it.
    SceneObject& keeper = SceneObject::Create("keeper");
    SceneObject& child = SceneObject::Create("child", &keeper);
    child.GetTransform().SetLocalPosition({3, 0, 0});
    keeper.GetTransform().SetLocalPosition({1, 0, 0});
    child.AddComponent<Recorder>();
    // Leaving the parent keeps the world position: 1 from the keeper plus 3 of its own gives 4.
    engine::KeepAcrossSceneLoads(child);  // a child is taken out of its parent first
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 4);
    Ref<SceneObject> menuObject(Scenes::FindRoot("menu"));
    Recorder::Take();

    // Gets the first-frame hooks out of the way, so that what follows them in the log comes from
    // the load.
    Runtime::RunFrame(enginetest::kFrame);
    Runtime::LoadScene("Game");  // outside a frame: at once
    EXPECT_FALSE(menuObject);
    EXPECT_EQ(Scenes::FindRoot("keeper"), nullptr);
    // FindRoot also searches the persistent scene, which now owns the child.
    EXPECT_EQ(&Scenes::FindRoot("child")->OwnerScene(), &Scenes::Persistent());
    // The old scene is fully taken down before the new one is created. The child has no disabled
    // or destroyed entry, because the switch does not touch it.
    EXPECT_THAT(
        Recorder::TakeWithoutPhysics(),
        ElementsAre("menu.first", "child.first", "menu.frame", "child.frame", "menu.after", "child.after",
                    "menu.disabled", "menu.destroyed", "game.created", "game.enabled"));
}

struct LoadsOnFrame : engine::Component {
    void OnFrame() override {
        // Limits the component to a single request, however many frames it lives.
        if (!done) {
            done = true;
            Runtime::LoadScene("Game");
        }
    }
    bool done = false;
};

TEST_F(SceneTest, ALoadDuringAFrameSwitchesAtItsEnd) {
    Runtime::LoadScene("Menu");
    SceneObject& loader = SceneObject::Create("loader");
    loader.AddComponent<LoadsOnFrame>();
    Recorder::Take();
    Runtime::RunFrame(enginetest::kFrame);
    EXPECT_EQ(Scenes::Current().Name(), "Game");
    // "menu.after" shows that the old scene finishes its frame after the request. The new scene is
    // created in the same frame, but its first hook waits for a later one.
    EXPECT_THAT(Recorder::TakeWithoutPhysics(),
                ElementsAre("menu.first", "menu.frame", "menu.after", "menu.disabled", "menu.destroyed",
                            "game.created", "game.enabled"));
}

TEST_F(SceneTest, UnknownScenesChangeNothing) {
    Runtime::LoadScene("Menu");
    engine::Log::SetStandardErrorEnabled(false);
    Runtime::LoadScene("Nowhere");
    // An unknown name still yields a load object, already done and failed without a frame having
    // run, so callers can query it without a null check.
    auto load = Runtime::LoadSceneInBackground("Nowhere");
    engine::Log::SetStandardErrorEnabled(true);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(Scenes::Current().Name(), "Menu");
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    Runtime::LoadScene("Menu");
    auto load = Runtime::LoadSceneInBackground("Game");
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Runtime::RunFrame(enginetest::kFrame);
        progress.push_back(load->Progress());
    }
    // Progress grows by 0.3 a frame, reaches 0.9 on the third and stays there, since nobody has
    // allowed activation.
    EXPECT_THAT(progress,
                ElementsAre(testing::FloatEq(0.3f), testing::FloatEq(0.6f), 0.9f, 0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Scenes::Current().Name(), "Menu");

    // Permission alone does not switch scenes; the next frame does, and progress then jumps from
    // 0.9 to 1.
    load->AllowActivation(true);
    Runtime::RunFrame(enginetest::kFrame);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(Scenes::Current().Name(), "Game");
    EXPECT_NE(Scenes::FindRoot("game"), nullptr);
}

TEST_F(SceneTest, FindsComponentsInLoadedScenesIncludingInactiveObjects) {
    Runtime::LoadScene("Game");
    SceneObject& hidden = SceneObject::Create("hidden");
    // The player sits below the object that is switched off, so it is inactive through its parent.
    auto& inactivePlayer = SceneObject::Create("deep", &hidden).AddComponent<Player>();
    hidden.SetActive(false);
    SceneObject& persistent = SceneObject::Create("kept");
    auto& keptPlayer = persistent.AddComponent<Player>();
    engine::KeepAcrossSceneLoads(persistent);

    EXPECT_EQ(Scenes::FindComponent<Player>(), &inactivePlayer);  // current scene first
    // Passing false leaves inactive objects out, so the search moves on to the persistent scene.
    EXPECT_EQ(Scenes::FindComponent<Player>(false), &keptPlayer);
    EXPECT_THAT(Scenes::FindComponents<Player>(), ElementsAre(&inactivePlayer, &keptPlayer));
    // The request on the parent is enough to hide the player on its child; no frame has to run.
    engine::Destroy(hidden);  // pending destruction is not found any more
    EXPECT_THAT(Scenes::FindComponents<Player>(), ElementsAre(&keptPlayer));
    EXPECT_EQ(Scenes::FindComponent<Manager>(), nullptr);
}

TEST_F(SceneTest, ShutdownDestroysEverySceneAndTellsTheComponents) {
    Runtime::LoadScene("Game");
    SceneObject& kept = SceneObject::Create("kept");
    kept.AddComponent<Recorder>();
    engine::KeepAcrossSceneLoads(kept);
    Recorder::Take();
    Runtime::Shutdown();
    // The current scene is taken down before the persistent one.
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("game.disabled", "game.destroyed", "kept.disabled", "kept.destroyed"));
    // Both scenes can still be asked for after a shutdown: the persistent one is empty and the
    // current one is a fresh "Untitled".
    EXPECT_EQ(Scenes::Persistent().RootCount(), 0u);
    EXPECT_EQ(Scenes::Current().Name(), "Untitled");
}

}  // namespace
