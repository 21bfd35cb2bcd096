#include "game/pages/CashText.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/loc/Loc.h"

namespace game {

std::string CashText(double cash) {
    const double rounded = std::nearbyint(cash * 100.0) / 100.0;
    // -0.001 rounds to -0: no sign for nothing.
    return fmt::format("{}", rounded == 0.0 ? 0.0 : rounded) + engine::Loc::Get("idt_RMB");
}

}  // namespace game
