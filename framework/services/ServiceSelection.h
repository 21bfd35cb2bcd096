#pragma once

namespace corvane {

// Which handlers the service façades bind at start-up: the SDK-backed ones unless the game was
// started with `--services dummy`.
bool UsesDummyServices();

}  // namespace corvane
