/*
 * Compares the current launch options with Dummy afresh on each call.
 */
#include "framework/services/ServiceSelection.h"

#include "platform/app/LaunchOptions.h"

namespace corvane {

bool UsesDummyServices() {
    return engine::LaunchOptions::Current().services == engine::LaunchOptions::Services::Dummy;
}

}  // namespace corvane
