/*
 * Keeps a renderer's sorting and mask settings and its place in the list of active renderers.
 * Enabling adds it to that list and disabling or destruction removes it, while the layer's rank is
 * looked up lazily and cached against the generation of the sorting layers.
 */
#include "platform/render/Renderer2D.h"

#include "platform/base/Log.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

// Numbers are never reused, so creation order can settle ties between renderers.
std::uint64_t NextCreationIndex() {
    static std::uint64_t next = 0;
    return next++;
}

}  // namespace

Renderer2D::Renderer2D() : creationIndex_(NextCreationIndex()) {}

Renderer2D::~Renderer2D() {
    // Keeps a dangling pointer out of the list even if `OnDisabled` did not run first.
    ActiveList<Renderer2D>::Remove(this);
}

void Renderer2D::SetSortingLayer(std::string_view name) {
    sortingLayer_ = name.empty() ? std::string("Default") : std::string(name);
    sortingGeneration_ = 0;
}

int Renderer2D::SortingLayerRank() const {
    // A changed generation makes the cached rank stale; the cache is mutable so this const getter
    // can refresh it.
    if (sortingGeneration_ != SortingLayers::Generation()) {
        sortingRank_ = SortingLayers::Rank(sortingLayer_);
        sortingGeneration_ = SortingLayers::Generation();
    }
    return sortingRank_;
}

void Renderer2D::OnEnabled() {
    ActiveList<Renderer2D>::Add(this);
}

void Renderer2D::OnDisabled() {
    ActiveList<Renderer2D>::Remove(this);
}

// Absent keys keep their present settings, and a value of the wrong JSON type throws.
void Renderer2D::ConfigureSorting(const nlohmann::ordered_json& values) {
    if (auto layer = values.find("sortingLayer"); layer != values.end()) {
        SetSortingLayer(layer->get<std::string>());
    }
    sortingOrder_ = values.value("sortingOrder", sortingOrder_);
    if (auto mask = values.find("maskInteraction"); mask != values.end()) {
        std::string mode = mask->get<std::string>();
        if (mode == "inside") {
            maskInteraction_ = MaskInteraction::VisibleInsideMask;
        } else if (mode == "none") {
            maskInteraction_ = MaskInteraction::None;
        } else {
            // An unknown mode is only logged, and the previous interaction stays in force.
            Log::Warningf("[Renderer2D] unknown mask interaction '{}' on '{}'", mode, Object().Name());
        }
    }
}

}  // namespace engine
