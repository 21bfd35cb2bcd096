#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The automation command that sets the desktop host's ad behaviour:
//
//     ads WORD...    ready | unready      ads load and report ready, or never do
//                    play | finish | close  a reward video plays its overlay for the player, is
//                                          watched to the end at once, or is closed early at once
//                                          (finish and close also close interstitials at once)
//
// The words apply in order, so `ads unready` then later `ads ready finish` works.
void RegisterHostScriptCommands();

// What is wrong with the words of an `ads` line, or nothing.
std::optional<std::string> CheckAdsCommand(const std::vector<std::string>& words);
// Applies the words to the shared host; they must have passed CheckAdsCommand.
void ApplyAdsCommand(const std::vector<std::string>& words);

}  // namespace engine
