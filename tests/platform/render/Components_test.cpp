/*
 * Exercises the render components on real scene objects: animation events, tap rays against
 * colliders, particle effects, and values read from a prefab. Some tests let the frame loop drive
 * the components through Frames, where 6 frames make 0.1 s; others call Update or Advance directly
 * to take one exact step. An animator writes its pose to the object's transform first and then
 * reports the clip's events, to a bound handler if there is one and otherwise to a receiver
 * component on the same object. Colliders and effects follow their object's position and active
 * state.
 */
#include "RenderFixture.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

// The portrait screen size matters to the ray test: with an orthographic size of 6 the view is 12
// units high, so 1920 pixels give 160 pixels per unit.
class ComponentsTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Camera::SetScreenSize({1080, 1920});
    }
};

// Stands in for the bottle: counts the shake's end event and does what the bottle does then.
class ShakeReceiver final : public Component, public AnimationEventReceiver {
public:
    // Returning false tells the caller that the event was not handled here. The rotation is read
    // before it is reset, so the test can see the pose the clip left. The animator is disabled
    // from inside its own event, so it must cope with that while it is still updating.
    bool OnAnimationEvent(std::string_view callback) override {
        if (callback != "VibrationEndEvent") {
            return false;
        }
        ++endEvents;
        rotationAtEnd = GetTransform().LocalEulerAngles().z;
        GetComponent<Animator>()->SetEnabled(false);
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        return true;
    }
    int endEvents = 0;
    // Starts at a value the clip does not end on, so a call that never came cannot pass for the
    // final pose.
    float rotationAtEnd = -1.0f;
};

// The last key is 2 and not 0, which tells the clip's final pose apart from the reset to 0 in the
// receiver.
AnimationClip Shake() {
    return AnimationClip::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Shake",
        "tracks": [{"channel": "rotation", "keys": [
            {"time": 0, "value": [0, 0, 0]}, {"time": 0.1, "value": [0, 0, 8]},
            {"time": 0.2, "value": [0, 0, -8]}, {"time": 0.3, "value": [0, 0, 2]}]}],
        "events": [{"time": 0.3, "callback": "VibrationEndEvent"}]})"));
}

TEST_F(ComponentsTest, ShakeTriggerPlaysTheClipAndItsEndCallsTheObject) {
    SceneObject& bottle = SceneObject::Create("Bottle");
    auto& animator = bottle.AddComponent<Animator>();
    auto& receiver = bottle.AddComponent<ShakeReceiver>();
    // The second argument is the trigger name that starts the clip; it differs from the clip's own
    // name, "Shake".
    animator.AddClip(Shake(), "vibration");
    animator.SetEnabled(false);
    // The animator is disabled and nothing was triggered, so these frames must leave the rotation
    // alone.
    Frames(3);
    EXPECT_EQ(bottle.GetTransform().LocalEulerAngles().z, 0.0f) << "no clip before the trigger";

    // The refusal: refresh by 0 s, enable, fire the trigger.
    animator.Update(0.0f);
    animator.SetEnabled(true);
    animator.SetTrigger("vibration");
    Frames(6);  // 0.1 s into the clip: at the first swing
    EXPECT_NEAR(bottle.GetTransform().LocalEulerAngles().z, 8.0f, 0.5f);
    EXPECT_EQ(receiver.endEvents, 0);
    // Half a second more is well past the 0.2 s that remain, so the end event has run and must
    // have run once.
    Frames(30);
    EXPECT_EQ(receiver.endEvents, 1);
    EXPECT_FLOAT_EQ(receiver.rotationAtEnd, 2.0f) << "the pose is written before the end event runs";
    EXPECT_FALSE(animator.Enabled());
    // Still 0 after the remaining frames: the animator must not write its pose again once the
    // event has disabled it.
    EXPECT_EQ(bottle.GetTransform().LocalEulerAngles().z, 0.0f);

    // A second refusal plays it again from the start.
    animator.SetEnabled(true);
    animator.SetTrigger("vibration");
    Frames(40);
    EXPECT_EQ(receiver.endEvents, 2);
}

TEST_F(ComponentsTest, BoundHandlersComeFirstAndUnknownTriggersDoNothing) {
    SceneObject& object = SceneObject::Create("Thing");
    auto& animator = object.AddComponent<Animator>();
    auto& receiver = object.AddComponent<ShakeReceiver>();
    animator.AddClip(Shake(), "vibration");
    int bound = 0;
    // The handler takes the event, so the receiver is not asked. Nothing disables the animator
    // this time, which lets the second Update below show that an ended clip stays silent.
    animator.Bind("VibrationEndEvent", [&] { ++bound; });
    animator.SetTrigger("wobble");
    EXPECT_FALSE(animator.IsPlaying());
    animator.SetTrigger("vibration");
    animator.Update(1.0f);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(receiver.endEvents, 0);
    animator.Update(1.0f);
    EXPECT_EQ(bound, 1) << "an ended clip fires nothing more";
}

TEST_F(ComponentsTest, TapRaysHitTheNearestColliderOfActiveObjects) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(6.0f);

    SceneObject& board = SceneObject::Create("Board");
    board.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    SceneObject& back = SceneObject::Create("Back", &board);
    back.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(0.9f, 3.2f, 0.2f));
    SceneObject& front = SceneObject::Create("Front", &board);
    front.GetTransform().SetLocalPosition({0.3f, 0.0f, -1.0f});
    front.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    front.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(0.9f, 3.2f, 0.2f));

    // Goes from world to screen and back through a ray, the way a tap arrives, so the camera's two
    // mappings must agree for a hit to be right.
    auto hitAt = [&](glm::vec2 world) -> std::string {
        glm::vec3 screen = Camera::Main()->WorldToScreenPoint({world, 0.0f});
        auto hit = CastRay(Camera::Main()->ScreenPointToRay({screen.x, screen.y}));
        return hit ? hit->collider->Object().Name() : "nothing";
    };
    EXPECT_EQ(hitAt({1.0f, 0.0f}), "Front") << "both boxes lie under the point; the nearer wins";
    EXPECT_EQ(hitAt({1.0f, 1.2f}), "Back") << "the turned front box is short on y";
    EXPECT_EQ(hitAt({2.6f, 0.0f}), "Front") << "the turned front box is long on x";
    EXPECT_EQ(hitAt({-1.0f, 0.0f}), "nothing");
    // The two ways to take a collider out are both tried: switching off the whole object here, and
    // the component alone further down.
    front.SetActive(false);
    EXPECT_EQ(hitAt({1.0f, 0.0f}), "Back");
    back.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(hitAt({1.0f, 0.0f}), "nothing");
}

TEST_F(ComponentsTest, EffectEmitterPlaysOnEnableAtItsObjectAndEnds) {
    ParticleSettings settings;
    settings.rate = 0.0f;
    settings.duration = 0.5f;
    settings.bursts = {{0.0f, 25}};
    settings.lifetimeMin = settings.lifetimeMax = 1.0f;
    settings.speedMin = settings.speedMax = 0.0f;
    SceneObject& effect = SceneObject::Create("Effect");
    effect.GetTransform().SetPosition({2.0f, -1.0f, 0.0f});
    // Switched off before the emitter is added, so that activating the object later is what starts
    // the effect.
    effect.SetActive(false);
    auto& emitter = effect.AddComponent<ParticleEmitter>(settings);
    EXPECT_FALSE(emitter.IsAlive());
    effect.SetActive(true);
    Frames(2);
    EXPECT_EQ(emitter.ParticleCount(), 25u);
    // With a speed of 0 the particle still stands where it was emitted, which is the object's
    // position.
    EXPECT_EQ(emitter.Simulation().Particles()[0].position, glm::vec2(2.0f, -1.0f));
    // Together with the first two frames this makes about 1.03 s, longer than both the 0.5 s
    // duration and the 1 s lifetime.
    Frames(60);
    EXPECT_FALSE(emitter.IsAlive());
    // What the effect pool does to reuse an instance: stop, clear, play.
    emitter.Stop();
    emitter.Clear();
    emitter.Play();
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 25u);
}

TEST_F(ComponentsTest, PrefabValuesReachEveryRenderComponent) {
    // Makes the component types known under the names that the JSON below uses.
    RenderModule::RegisterComponentTypes();
    auto prefab = PrefabTemplate::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Bottle",
        "components": [
            {"type": "BoxCollider", "values": {"center": [0, 0.1, 0], "size": [0.9, 3.2, 0.2]}},
            {"type": "Animator", "values": {
                "clips": [{"name": "Shake", "tracks": [], "events": [{"time": 0.3, "callback": "End"}]}],
                "triggers": {"vibration": "Shake"}}}
        ],
        "children": [
            {"name": "Water", "components": [{"type": "SpriteRenderer", "values": {
                "color": [1, 1, 1, 0.5], "sortingLayer": "Default", "sortingOrder": 3,
                "material": {"shading": "water", "colors": {"_Layer1Color": [1, 0, 0, 1]},
                             "floats": {"_Layer1Amount": -0.25}}}}]},
            {"name": "WaveMask", "components": [{"type": "SpriteMask", "values": {}}]},
            {"name": "Wave", "components": [{"type": "SpriteRenderer", "values": {"maskInteraction": "inside"}}]},
            {"name": "Camera", "components": [{"type": "Camera", "values": {
                "orthographicSize": 7.8, "backgroundColor": [0, 0, 0.5], "depth": 2, "main": false}}]},
            {"name": "Spark", "components": [{"type": "ParticleEmitter", "values": {
                "rate": 0, "bursts": [{"time": 0, "count": 12}], "seed": 5, "playWhenEnabled": false,
                "sortingOrder": 9}}]}
        ]})"),
                                           "test");
    ASSERT_TRUE(prefab);
    SceneObject& bottle = Prefabs::Instantiate(*prefab);

    BoxCollider* collider = bottle.GetComponent<BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->Size(), glm::vec3(0.9f, 3.2f, 0.2f));
    EXPECT_EQ(collider->Center(), glm::vec3(0.0f, 0.1f, 0.0f));

    Animator* animator = bottle.GetComponent<Animator>();
    ASSERT_TRUE(animator);
    int ended = 0;
    animator->Bind("End", [&] { ++ended; });
    // The trigger leads to the clip by its name. That clip has no tracks, so its event at 0.3 s
    // alone gives it a length, and the 0.5 s step passes it.
    animator->SetTrigger("vibration");
    EXPECT_EQ(animator->CurrentClip(), "Shake");
    animator->Update(0.5f);
    EXPECT_EQ(ended, 1);

    SpriteRenderer* water = bottle.Find("Water")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(water);
    EXPECT_EQ(water->SortingOrder(), 3);
    EXPECT_EQ(water->GetMaterial().GetShading(), Shading::Water);
    // The names in the JSON count layers from 1 while the id functions count from 0, so
    // "_Layer1Color" is layer 0.
    EXPECT_EQ(water->GetMaterial().GetColor(Material::LayerColorId(0)), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(water->GetMaterial().GetFloat(Material::LayerAmountId(0)), -0.25f);
    EXPECT_FLOAT_EQ(water->GetColor().a, 0.5f);
    EXPECT_EQ(bottle.Find("Wave")->GetComponent<SpriteRenderer>()->GetMaskInteraction(),
              MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(bottle.Find("WaveMask")->GetComponent<SpriteMask>());

    Camera* camera = bottle.Find("Camera")->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.8f);
    EXPECT_EQ(camera->Depth(), 2);
    EXPECT_FALSE(camera->IsMain());
    EXPECT_FLOAT_EQ(camera->BackgroundColor().b, 0.5f);

    ParticleEmitter* spark = bottle.Find("Spark")->GetComponent<ParticleEmitter>();
    ASSERT_TRUE(spark);
    EXPECT_FALSE(spark->IsPlaying());
    EXPECT_EQ(spark->SortingOrder(), 9);
    spark->Play();
    // A step of no length is enough to emit the burst set at time 0.
    spark->Advance(0.0f);
    EXPECT_EQ(spark->ParticleCount(), 12u);
}

}  // namespace
}  // namespace engine
