/*
 * Formats a layer's amount and palette index for the log.
 */
#include "game/board/model/WaterLayer.h"

#include <fmt/format.h>

namespace game {

std::string WaterLayer::ToString() const {
    return fmt::format("Amount: {} Color: {}", Amount, ColorIndex);
}

}  // namespace game
