#pragma once

#include <string_view>

namespace engine {

// The few immediate-mode widgets the testers' console sections draw with, so that the framework
// and the game never see the console's drawing library. Call only while the console draws its
// window (a section's draw function).
namespace ConsoleUi {

void Text(std::string_view text);
// True on the frame the button was clicked.
bool Button(std::string_view label);
// Empty vertical space, in console pixels.
void Gap(float height);

}  // namespace ConsoleUi

}  // namespace engine
