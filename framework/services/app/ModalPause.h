#pragma once

namespace corvane {

// Holds the game still (time scale 0) while a modal dialog is up and gives back the speed the
// game had when the dialog opened: the normal speed, or the speed-up's while one runs. The
// framework's TimeManager::TimeScale knows nothing of the speed-up, so restoring that alone
// would quietly end a running speed-up early.
class ModalPause {
public:
    void Begin();
    // Does nothing unless a pause is held.
    void End();
    bool Holding() const { return holding_; }

private:
    float resumeScale_ = 1.0f;
    bool holding_ = false;
};

}  // namespace corvane
