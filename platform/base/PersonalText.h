#pragma once

#include <string>
#include <string_view>

namespace engine {

// How personal data (a real name, a card number) shows in dumps and on-screen text lists: its
// first and last characters with a "*" for each one between. One or two characters keep only the
// first ("张*"), so a short name is never shown whole. Characters are UTF-8 code points; bytes that
// are not UTF-8 count one each.
std::string MaskPersonalText(std::string_view utf8);

}  // namespace engine
