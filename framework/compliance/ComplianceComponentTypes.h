#pragma once

namespace corvane {

// The compliance dialogs' component types for templates: "RealNameAuthCanvas", "CADPACanvas".
void RegisterComplianceComponentTypes();

}  // namespace corvane
