/*
 * Sends pause and focus changes in pairs; coming back undoes the steps in reverse order.
 */
#include "platform/app/FrameDriver.h"

namespace engine {

void SendToBackground(FrameDriver& driver) {
    driver.NotifyFocus(false);
    driver.NotifyPause(true);
}

void BringToForeground(FrameDriver& driver) {
    driver.NotifyPause(false);
    driver.NotifyFocus(true);
}

}  // namespace engine
