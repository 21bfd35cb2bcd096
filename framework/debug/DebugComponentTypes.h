#pragma once

namespace corvane {

// Makes the console's component known to templates ("GMManager" in "GMCanvas"), with the UI
// toolkit's components it refers to. Safe to call more than once.
void RegisterDebugComponentTypes();

}  // namespace corvane
