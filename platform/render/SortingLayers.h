#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, drawn back to front in the order they were defined. Within a layer
// renderers sort by their order; "Default" always exists.
class SortingLayers {
public:
    // Replaces the layers; "Default" is added at the front when missing.
    static void Define(std::vector<std::string> backToFront);
    // The drawing rank of a layer. A name that was never defined is added after the others, with
    // a warning, so that data with a typo still draws.
    static int Rank(std::string_view name);
    static const std::vector<std::string>& Names();
    // Changes whenever ranks may have changed, so cached ranks know to look again.
    static unsigned Generation();
};

}  // namespace engine
