#pragma once

namespace engine {

// Makes the files written so far outlast the program where the device keeps them in memory
// until told: the browser, whose page copies them into its persistent storage
// (web/DurableStorage.cpp). On Linux a flushed file is kept already (linux/DurableStorage.cpp).
// Called after each file that must survive (the save, the preferences) is complete.
void KeepWrittenFiles();

}  // namespace engine
