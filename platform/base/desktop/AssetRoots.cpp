/*
 * Holds one ordered list of asset folders for the whole process. It starts with the entries of the
 * environment variable, followed by the two build-time folders, until Set replaces it whole.
 */
#include "platform/base/AssetRoots.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::vector<std::filesystem::path> DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* fromEnvironment = std::getenv("WATERSORT_ASSETS")) {
        std::string_view list(fromEnvironment);
        // For "a::b" the entries are "a", "" and "b": the empty one is skipped, and "b" has no
        // separator after it, which ends the loop.
        while (!list.empty()) {
            auto separator = list.find(':');
            auto entry = list.substr(0, separator);
            if (!entry.empty()) {
                roots.emplace_back(std::string(entry));
            }
            if (separator == std::string_view::npos) {
                break;
            }
            list.remove_prefix(separator + 1);
        }
    }
    roots.emplace_back(WATERSORT_GENERATED_ASSETS);
    roots.emplace_back(WATERSORT_SOURCE_ASSETS);
    return roots;
}

std::vector<std::filesystem::path>& Roots() {
    // The environment is read on the first call only; later changes to it have no effect.
    static std::vector<std::filesystem::path> roots = DefaultRoots();
    return roots;
}

}  // namespace

void AssetRoots::Set(std::vector<std::filesystem::path> roots) {
    Roots() = std::move(roots);
}

const std::vector<std::filesystem::path>& AssetRoots::Get() {
    return Roots();
}

}  // namespace engine
