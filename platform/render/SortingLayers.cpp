/*
 * Keeps one program-wide list of layer names, in which a name's index is its rank, and a counter
 * that tells holders of cached ranks when to look them up again. Define replaces the list and
 * advances the counter.
 */
#include "platform/render/SortingLayers.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

unsigned& GenerationCounter() {
    static unsigned generation = 1;
    return generation;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> backToFront) {
    // Adding "Default" shifts the given names up: {"A", "B"} becomes Default 0, A 1, B 2.
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) {
        backToFront.insert(backToFront.begin(), "Default");
    }
    Layers() = std::move(backToFront);
    ++GenerationCounter();
}

int SortingLayers::Rank(std::string_view name) {
    std::vector<std::string>& layers = Layers();
    if (name.empty()) {
        name = "Default";
    }
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found != layers.end()) {
        return static_cast<int>(found - layers.begin());
    }
    Log::Warningf("[SortingLayers] layer '{}' was never defined; drawing it in front of the others", name);
    // Appending leaves existing ranks unchanged, so the generation stays as it is.
    layers.emplace_back(name);
    return static_cast<int>(layers.size()) - 1;
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

unsigned SortingLayers::Generation() {
    return GenerationCounter();
}

}  // namespace engine
