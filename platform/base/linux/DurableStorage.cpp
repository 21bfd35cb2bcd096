/*
 * Keeping written files takes no extra step here.
 */
#include "platform/base/DurableStorage.h"

namespace engine {

void KeepWrittenFiles() {}

}  // namespace engine
