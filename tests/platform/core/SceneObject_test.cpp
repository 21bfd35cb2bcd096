/*
 * Exercises scene objects through tree lookups, component queries, destruction, reparenting and
 * sibling order. The tests build objects in the current scene, act on them and, where timing
 * matters, drive frames with Runtime::RunFrame or the fixture's Frames. Recorder components write
 * "object.event" strings to a shared log that Recorder::Take returns and empties, so a test calls
 * Take just before the step it measures. Destroy is a request that the frame's end carries out, so
 * references read empty after a frame has run, not right after the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/time/Clock.h"

namespace {

using engine::Ref;
using engine::Runtime;
using engine::SceneObject;
using enginetest::Recorder;
using testing::ElementsAre;

class SceneObjectTest : public enginetest::EngineTest {
protected:
    // The base set-up comes first; the Take after it throws away whatever is still in the shared
    // log, so a test starts with an empty one.
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::Take();
    }
};

struct Marker : engine::Component {
    int value = 0;
};
// Adds nothing to Marker, which lets the tests show that a lookup by base type finds a derived
// component.
struct OtherMarker : Marker {};

TEST_F(SceneObjectTest, FindsChildrenByNameAndPath) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("a", &root);
    SceneObject& b = SceneObject::Create("b", &a);
    SceneObject& c = SceneObject::Create("c", &b);
    SceneObject::Create("b", &root);  // same name elsewhere must not confuse the path
    EXPECT_EQ(root.FindChild("a"), &a);
    EXPECT_EQ(root.FindChild("c"), nullptr);  // direct children only
    EXPECT_EQ(root.Find("a/b/c"), &c);
    EXPECT_EQ(root.Find("a/b"), &b);
    EXPECT_EQ(root.Find(""), &root);
    // A missing step in the middle ends the search with null, although a "c" does exist below a/b.
    EXPECT_EQ(root.Find("a/x/c"), nullptr);
    // Paths start at the object that is asked, not at the scene's root.
    EXPECT_EQ(a.Find("b/c"), &c);
}

TEST_F(SceneObjectTest, ComponentLookupsByType) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("child", &root);
    SceneObject& grandchild = SceneObject::Create("grandchild", &child);
    auto& derived = grandchild.AddComponent<OtherMarker>();
    // GetComponent looks at the object itself, so the match two levels down does not count.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &derived);
    // The search towards the parents begins with the object it is called on.
    EXPECT_EQ(grandchild.GetComponentInParent<OtherMarker>(), &derived);
    auto& own = root.AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &own);  // self first
    // Called on a component, the search starts at that component's object. Every component matches
    // the base type, so the first hit is the component itself and not the root's.
    EXPECT_EQ(derived.GetComponentInParent<engine::Component>(), &derived);

    // This switches off grandchild as well. A search without the flag passes over inactive objects
    // even when it starts at one; passing true includes them.
    child.SetActive(false);
    EXPECT_EQ(child.GetComponentInChildren<OtherMarker>(), nullptr);
    EXPECT_EQ(child.GetComponentInChildren<OtherMarker>(true), &derived);
    std::vector<Marker*> all;
    // The vector's element type selects the component type, and results come parent before child.
    root.GetComponentsInChildren(all, true);
    EXPECT_THAT(all, ElementsAre(&own, &derived));
    // Emptied so that the second result stands alone, whether or not the call appends.
    all.clear();
    root.GetComponentsInChildren(all);
    EXPECT_THAT(all, ElementsAre(&own));
}

TEST_F(SceneObjectTest, ComponentConstructorsAlreadyKnowTheirObject) {
    struct NamesItself : engine::Component {
        // Object() is used while the constructor runs, so AddComponent has to make the owner known
        // before construction. Setting it afterwards would be too late for this line.
        NamesItself() : seenName(Object().Name()) {}
        std::string seenName;
    };
    EXPECT_EQ(SceneObject::Create("owner").AddComponent<NamesItself>().seenName, "owner");
}

TEST_F(SceneObjectTest, ReferencesReadEmptyOnceDestructionIsCarriedOut) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("child", &root);
    auto& marker = child.AddComponent<OtherMarker>();
    Ref<SceneObject> rootRef(root), childRef(child);
    Ref<OtherMarker> markerRef(marker);
    // A reference to a derived type converts to one of its base, and the copy must read empty
    // together with the original.
    Ref<engine::Component> asBase = markerRef;

    // The root alone is asked to go; the child reports a requested destruction because its parent
    // has one.
    engine::Destroy(root);
    EXPECT_TRUE(rootRef && childRef && markerRef);  // still there until the frame ends
    EXPECT_TRUE(child.IsDestroyRequested());
    Runtime::RunFrame(enginetest::kFrame);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_EQ(Ref<SceneObject>(), Ref<SceneObject>(nullptr));
}

TEST_F(SceneObjectTest, DestroyingOneComponentLeavesTheObject) {
    SceneObject& object = SceneObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>();
    object.AddComponent<Marker>();
    Ref<Recorder> ref(recorder);
    // Drops the events that adding the component produced, so the list below begins with the
    // frame.
    Recorder::Take();
    // The recorder still gets its whole last frame, first hook included, before it is disabled and
    // destroyed at the end.
    engine::Destroy(recorder);
    Runtime::RunFrame(enginetest::kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_NE(object.GetComponent<Marker>(), nullptr);
    EXPECT_THAT(Recorder::TakeWithoutPhysics(),
                ElementsAre("a.first", "a.frame", "a.after", "a.disabled", "a.destroyed"));
}

TEST_F(SceneObjectTest, DelayedDestructionWaitsForScaledTime) {
    Ref<SceneObject> ref(SceneObject::Create("a"));
    engine::Destroy(*ref, 0.1);
    Frames(5);  // 0.083 s
    EXPECT_TRUE(ref);
    // With time stopped, 20 frames add nothing to the 0.083 s already counted, although they would
    // be 0.33 s at normal speed.
    engine::Clock::SetTimeScale(0);
    Frames(20);
    EXPECT_TRUE(ref);
    engine::Clock::SetTimeScale(1);
    // The sixth scaled frame brings the count to 6/60 = 0.1 s, and reaching the delay is enough.
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SceneObjectTest, DestructionHooksSeeDisabledNeighboursAndChildrenGoToo) {
    SceneObject& parent = SceneObject::Create("p");
    parent.AddComponent<Recorder>();
    SceneObject::Create("c", &parent).AddComponent<Recorder>();
    Recorder::Take();
    engine::Destroy(parent);
    engine::Destroy(parent);  // twice is once
    Runtime::RunFrame(0);
    // Each phase runs through parent and child before the next phase begins, so both are disabled
    // before either is destroyed. The second request adds no second pair of events.
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("p.first", "c.first", "p.frame", "c.frame", "p.after", "c.after", "p.disabled",
                            "c.disabled", "p.destroyed", "c.destroyed"));
    EXPECT_EQ(engine::Scenes::Current().RootCount(), 0u);
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldPlacementAndRefusesCycles) {
    SceneObject& holder = SceneObject::Create("holder");
    holder.GetTransform().SetLocalPosition({10, 0, 0});
    holder.GetTransform().SetLocalRotationZ(90);
    holder.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& item = SceneObject::Create("item");
    item.GetTransform().SetLocalPosition({10, 4, 0});

    // By default the world placement is kept and the local values are recomputed. The offset from
    // the holder is (0, 4); turned back by 90° it is (4, 0), and halved by the scale (2, 0).
    item.SetParent(&holder);
    EXPECT_EQ(item.Parent(), &holder);
    // Gaining a parent takes the item off the scene's root list, which leaves the holder.
    EXPECT_EQ(engine::Scenes::Current().RootCount(), 1u);
    glm::vec3 world = item.GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 4, 1e-5);
    glm::vec3 local = item.GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 2, 1e-5);  // 4 up in the world is 2 along the parent's turned, doubled x
    EXPECT_NEAR(local.y, 0, 1e-5);
    EXPECT_NEAR(item.GetTransform().LocalRotationZ(), -90, 1e-5);
    EXPECT_NEAR(item.GetTransform().LocalScale().x, 0.5f, 1e-6);

    engine::Log::SetStandardErrorEnabled(false);
    // The item is already below the holder, so this would close a loop. The call leaves the tree
    // as it was; error output is silenced around it because the refusal is expected.
    holder.SetParent(&item);
    engine::Log::SetStandardErrorEnabled(true);
    EXPECT_EQ(holder.Parent(), nullptr);

    // With false the local values stay and the world placement changes: local x 2 becomes world x
    // 2 instead of the former 10.
    item.SetParent(nullptr, false);
    EXPECT_NEAR(item.GetTransform().Position().x, 2, 1e-5);
}

TEST_F(SceneObjectTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.SetActive(false);
    SceneObject& item = SceneObject::Create("item");
    item.AddComponent<Recorder>();
    Recorder::Take();
    // The item's own active setting is not touched. What counts is whether it is active together
    // with its parents, and a change of that gives one event in each direction.
    item.SetParent(&hidden);
    EXPECT_THAT(Recorder::Take(), ElementsAre("item.disabled"));
    item.SetParent(nullptr);
    EXPECT_THAT(Recorder::Take(), ElementsAre("item.enabled"));
}

TEST_F(SceneObjectTest, SiblingOrderCanBeChanged) {
    SceneObject& root = SceneObject::Create("root");
    for (const char* name : {"a", "b", "c", "d"}) {
        SceneObject::Create(name, &root);
    }
    // The index is the place after the move: a, b, c, d becomes b, c, a, d. Moving d to 0 then
    // gives d, b, c, a.
    root.FindChild("a")->SetSiblingIndex(2);
    root.FindChild("d")->SetSiblingIndex(0);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        order.push_back(root.Child(i).Name());
    }
    EXPECT_THAT(order, ElementsAre("d", "b", "c", "a"));
    EXPECT_EQ(root.FindChild("c")->SiblingIndex(), 2u);
}

}  // namespace
