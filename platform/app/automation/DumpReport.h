#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// Hands a state dump that a script wrote to whoever watches the run besides its file: nobody on
// Linux (linux/DumpReport.cpp); the page's console in the browser, as one line
// "WATERSORT_DUMP " + the JSON, where a test driving the page reads it (web/DumpReport.cpp).
void ReportDump(const nlohmann::ordered_json& dump);

}  // namespace engine
