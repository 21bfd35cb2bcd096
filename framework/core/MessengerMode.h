/*
 * Says whether a broadcast that nobody listens to is an error.
 */
#pragma once

namespace corvane {

enum class MessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

}  // namespace corvane
