#include "platform/base/Log.h"

int main() {
    engine::Log::Info("watersort: starting");
    return 0;
}
