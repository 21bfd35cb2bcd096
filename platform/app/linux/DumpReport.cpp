/*
 * On Linux, ReportDump ignores the dump it is given.
 */
#include "platform/app/automation/DumpReport.h"

namespace engine {

void ReportDump(const nlohmann::ordered_json&) {}

}  // namespace engine
