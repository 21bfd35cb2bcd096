/*
 * Steps a DialogAnimation by hand through opening, holding, closing, interruption and stopping,
 * and reads the outcome back as the object's scale and opacity. Each test attaches the animation
 * to the dialog first, then plays it, then advances the tweens, so nothing moves between two
 * steps. The cases cover the timing of the two opening effects, when the closing callback runs,
 * and when it must not run.
 */
#include "framework/ui/DialogAnimation.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/RectPlacement.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace {

using corvane::DialogAnimation;

struct Dialog : engine::Component {};

class DialogAnimationTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::SceneObject& object = engine::SceneObject::Create("Dialog");
        // The rectangle is what makes the dialog animatable: the last test leaves it out and sees
        // the close finish immediately.
        object.AddComponent<engine::RectPlacement>();
        dialog_ = &object.AddComponent<Dialog>();
    }

    // Real time passes; the game's time stands still, as under a modal pause.
    static void RealSeconds(float seconds) { engine::Tweens::Update(0.0f, seconds); }

    float Scale() const { return dialog_->GetTransform().LocalScale().x; }
    // Valid only once Attach has run, because SetUp adds no GroupOpacity and the pointer is used
    // unchecked.
    float Opacity() const { return dialog_->GetComponent<engine::GroupOpacity>()->Opacity(); }

    Dialog* dialog_ = nullptr;
};

TEST_F(DialogAnimationTest, OpensByFadingInAndGrowingOnRealTime) {
    DialogAnimation animation;
    animation.Attach(*dialog_, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f});
    ASSERT_NE(dialog_->GetComponent<engine::GroupOpacity>(), nullptr);  // added for the template
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Opacity(), 0.0f);

    animation.PlayOpen();
    // Half of the 0.3 s growth. The next step reaches 0.35 s, past the growth but short of the 0.5
    // s fade, and the last reaches 0.55 s, past both.
    RealSeconds(0.15f);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_GT(Opacity(), 0.0f);
    RealSeconds(0.2f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_LT(Opacity(), 1.0f);  // both at once: the fade is the longer
    RealSeconds(0.2f);
    EXPECT_EQ(Opacity(), 1.0f);
    EXPECT_FALSE(animation.IsPlaying());

    // Every opening starts from nothing again.
    animation.PlayOpen();
    // Checked before any time passes: PlayOpen itself must reset both values, or a full-size
    // dialog would flash first.
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Opacity(), 0.0f);
    RealSeconds(1.0f);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(DialogAnimationTest, AHoldKeepsTheOpeningGoingAtFullSize) {
    DialogAnimation animation;
    animation.Attach(*dialog_, {.fadeInSeconds = 0.0f, .scaleInSeconds = 0.3f, .holdSeconds = 0.2f});
    animation.PlayOpen();
    RealSeconds(0.01f);
    EXPECT_EQ(Opacity(), 1.0f);  // appears at once
    // The total is now 0.40 s: growth ended at 0.3 s, but the hold keeps the opening running until
    // 0.5 s. Another 0.11 s brings it to 0.51 s.
    RealSeconds(0.39f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(animation.IsPlaying());
    RealSeconds(0.11f);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(DialogAnimationTest, ClosingShrinksAwayAndThenHidesOnce) {
    // Both passes share one dialog, so the second opens from the zero scale left by the first.
    for (const bool fadeOut : {false, true}) {
        DialogAnimation animation;
        animation.Attach(*dialog_, {.scaleOutSeconds = 0.4f, .fadeOut = fadeOut});
        animation.PlayOpen();
        RealSeconds(1.0f);
        int hidden = 0;
        animation.PlayClose([&] { ++hidden; });
        RealSeconds(0.2f);
        EXPECT_GT(Scale(), 0.0f) << fadeOut;
        EXPECT_LT(Scale(), 1.0f) << fadeOut;
        EXPECT_EQ(hidden, 0) << fadeOut;
        // 0.2 s was halfway through the 0.4 s shrink; this step reaches 0.45 s, past its end.
        RealSeconds(0.25f);
        EXPECT_EQ(Scale(), 0.0f) << fadeOut;
        EXPECT_EQ(Opacity(), fadeOut ? 0.0f : 1.0f) << fadeOut;
        RealSeconds(1.0f);
        EXPECT_EQ(hidden, 1) << fadeOut;
    }
}

TEST_F(DialogAnimationTest, OpeningAgainWhileClosingKeepsTheDialog) {
    DialogAnimation animation;
    animation.Attach(*dialog_, {});
    animation.PlayOpen();
    RealSeconds(1.0f);
    int hidden = 0;
    animation.PlayClose([&] { ++hidden; });
    // Must stay shorter than the default closing time, or the callback would already have run
    // before the dialog reopens.
    RealSeconds(0.1f);
    animation.PlayOpen();
    RealSeconds(1.0f);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Opacity(), 1.0f);
}

// A page stopped mid-animation (closed from outside, or reopened at once) opens again in full.
TEST_F(DialogAnimationTest, AStoppedAnimationOpensAgain) {
    DialogAnimation animation;
    animation.Attach(*dialog_, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f});
    animation.PlayOpen();
    RealSeconds(0.1f);
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
    animation.PlayOpen();
    EXPECT_TRUE(animation.IsPlaying());
    RealSeconds(1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Opacity(), 1.0f);

    int hidden = 0;
    animation.PlayClose([&] { ++hidden; });
    RealSeconds(0.1f);
    // Stopping drops the pending callback as well: a full second later it still has not run.
    animation.Stop();
    animation.PlayOpen();
    RealSeconds(1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(hidden, 0);
}

TEST_F(DialogAnimationTest, WithoutARectangleTheDialogClosesAtOnce) {
    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    Dialog& dialog = bare.AddComponent<Dialog>();
    DialogAnimation animation;
    animation.Attach(dialog, {});
    animation.PlayOpen();
    int hidden = 0;
    animation.PlayClose([&] { ++hidden; });
    // No tween step comes before this check, so the callback has to run inside PlayClose.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(bare.GetTransform().LocalScale(), glm::vec3(1.0f));
}

}  // namespace
