#include "platform/base/DurableStorage.h"

#include <emscripten.h>

namespace engine {

void KeepWrittenFiles() {
    // The page's script (platform/app/web/watersort_pre.js) copies the data folder into the
    // browser's storage, one copy at a time, and logs each copy that is complete.
    EM_ASM({
        if (Module.watersortKeepFiles)
            Module.watersortKeepFiles();
    });
}

}  // namespace engine
