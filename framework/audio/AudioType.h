#pragma once

#include <cstdint>

namespace corvane {

// Music loops and follows the music switch; sounds play once.
enum class AudioType : std::int32_t { Music = 0, Sound = 1 };

}  // namespace corvane
