#pragma once

#include "platform/core/Component.h"
#include "platform/render/ActiveList.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class RenderFrame;

// Whether sprite masks limit where a renderer shows.
enum class MaskInteraction : std::uint8_t {
    None,
    VisibleInsideMask,  // only inside the enabled masks that cover it (see SpriteMask)
};

// Base of everything the scene renderer draws in sorted order: back to front by sorting layer,
// then by order in layer, then farther (larger world z) first, then by creation.
class Renderer2D : public Component {
public:
    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string_view name);
    int SortingLayerRank() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }
    std::uint64_t CreationIndex() const { return creationIndex_; }

    // Adds this renderer's triangles to the frame.
    virtual void Draw(RenderFrame& frame) const = 0;

    static std::span<Renderer2D* const> Active() { return ActiveList<Renderer2D>::All(); }

protected:
    Renderer2D();
    ~Renderer2D() override;

    void OnEnabled() override;
    void OnDisabled() override;

    // Reads "sortingLayer", "sortingOrder" and "maskInteraction" ("none" | "inside").
    void ConfigureSorting(const nlohmann::ordered_json& values);

private:
    std::string sortingLayer_ = "Default";
    mutable int sortingRank_ = 0;
    mutable unsigned sortingGeneration_ = 0;
    int sortingOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    std::uint64_t creationIndex_;
};

}  // namespace engine
