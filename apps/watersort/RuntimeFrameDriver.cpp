/*
 * Forwards each frame driver call to the static functions of engine::Runtime, keeping no state of
 * its own.
 */
#include "apps/watersort/RuntimeFrameDriver.h"

#include "platform/core/Runtime.h"

namespace watersort {

void RuntimeFrameDriver::RunFrame(double unscaledDeltaSeconds) {
    engine::Runtime::RunFrame(unscaledDeltaSeconds);
}
bool RuntimeFrameDriver::FrameIsPresentable() const {
    // The answer is inverted: if a scene arrived during the last frame, this returns false, which
    // tells the caller that the picture of that frame is not one to show.
    return !engine::Runtime::SceneArrivedInLastFrame();
}
void RuntimeFrameDriver::Repaint() {
    engine::Runtime::Repaint();
}
void RuntimeFrameDriver::NotifyPause(bool paused) {
    engine::Runtime::NotifyPause(paused);
}
void RuntimeFrameDriver::NotifyFocus(bool focused) {
    engine::Runtime::NotifyFocus(focused);
}
void RuntimeFrameDriver::NotifyQuit() {
    engine::Runtime::NotifyQuit();
}
bool RuntimeFrameDriver::QuitRequested() const {
    return engine::Runtime::QuitRequested();
}
int RuntimeFrameDriver::TargetFrameRate() const {
    return engine::Runtime::TargetFrameRate();
}
void RuntimeFrameDriver::Shutdown() {
    engine::Runtime::Shutdown();
}

}  // namespace watersort
