#include "platform/app/automation/DumpReport.h"

#include <emscripten.h>

#include <string>

namespace engine {

void ReportDump(const nlohmann::ordered_json& dump) {
    // Straight to console.log: the page's stdout goes through a line buffer that would split it.
    const std::string line = "WATERSORT_DUMP " + dump.dump();
    EM_ASM({ console.log(UTF8ToString($0)); }, line.c_str());
}

}  // namespace engine
