/*
 * Registers the engine's UI component types and then the two dialog classes by name, so that one
 * call covers what the dialogs' templates need.
 */
#include "framework/compliance/ComplianceComponentTypes.h"

#include "framework/compliance/CADPACanvas.h"
#include "framework/compliance/RealNameAuthCanvas.h"
#include "platform/core/ComponentTypes.h"
#include "platform/ui/UiComponentTypes.h"

namespace corvane {

void RegisterComplianceComponentTypes() {
    engine::RegisterUiComponentTypes();
    engine::ComponentTypes::Register<RealNameAuthCanvas>("RealNameAuthCanvas");
    engine::ComponentTypes::Register<CADPACanvas>("CADPACanvas");
}

}  // namespace corvane
