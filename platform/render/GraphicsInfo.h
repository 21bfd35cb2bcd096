#pragma once

#include <optional>
#include <string>

namespace engine {

// What the graphics back-end in use reports about itself, for the testers' console; empty where
// it does not tell.
struct GraphicsInfo {
    std::optional<std::string> deviceName;  // the GPU's name, else the back-end renderer's
    std::optional<std::string> api;         // "OpenGL", "Software", ...
    std::optional<std::string> apiVersion;
    std::optional<int> memoryMB;
    std::optional<std::string> deviceId;
    std::optional<std::string> vendor;
    std::optional<std::string> vendorId;

    // Of the renderer drawing the game now; all empty before one exists.
    static const GraphicsInfo& Current();
    // The back-end tells what it learnt when it gets its renderer.
    static void SetCurrent(GraphicsInfo info);
};

}  // namespace engine
