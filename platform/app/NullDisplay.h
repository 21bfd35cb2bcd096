#pragma once

#include "platform/app/Display.h"

namespace engine {

// Draws nothing: for logic tests and benchmarks, where only the frame work counts.
class NullDisplay final : public Display {
public:
    NullDisplay(int width, int height) : width_(width), height_(height) {}

    DrawTarget* Target() override { return nullptr; }
    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    void Clear() override {}
    void Present() override {}
    bool SavePng(const std::filesystem::path& file, std::string& error) override;

private:
    int width_;
    int height_;
};

}  // namespace engine
