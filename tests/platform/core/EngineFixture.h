#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace enginetest {

inline constexpr double kFrame = 1.0 / 60;

// Every test starts from an empty world and leaves one behind.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Shutdown(); }
    void TearDown() override { engine::Runtime::Shutdown(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }
};

// Writes "<object>.<hook>" into a shared journal for every hook it receives.
class Recorder : public engine::Component {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }
    // For tests about everything but the physics steps, which depend on the time carried over.
    static std::vector<std::string> TakeWithoutPhysics() {
        std::vector<std::string> taken = Take();
        std::erase_if(taken, [](const std::string& entry) { return entry.ends_with(".physics"); });
        return taken;
    }

protected:
    void Note(const char* hook) { Journal().push_back(Object().Name() + "." + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnRepaint() override { Note("repaint"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnAppQuit() override { Note("quit"); }
};

}  // namespace enginetest
