#pragma once

namespace corvane {

// Registers the framework's page components for templates: "DemoPage" (value IsPopUp) and
// "ButtonClick". Registering again is harmless.
void RegisterUiPageComponentTypes();

}  // namespace corvane
