#pragma once

namespace engine {

// The double whose shortest text is the float's shortest round-trip text (0.1f -> 0.1, not
// 0.10000000149011612), so JSON written through a double reads like the float it holds and
// reads back as the same float.
double ShortestFloatAsDouble(float value);

}  // namespace engine
