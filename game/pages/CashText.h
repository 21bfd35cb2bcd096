#pragma once

#include <string>

namespace game {

// Money as the player reads it: rounded to cents, half to even (0.125 -> 0.12), in the shortest
// form that reads back the same (12.5, 3, 0.35), followed by the currency ("idt_RMB").
std::string CashText(double cash);

}  // namespace game
