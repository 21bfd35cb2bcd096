#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Implemented by components that the Java host calls back by object name (the ads handler's
// "OnRewardVideoWatched"). Only the methods a receiver knows do anything.
class HostMessageReceiver {
public:
    virtual ~HostMessageReceiver() = default;
    virtual void OnHostMessage(std::string_view method, std::string_view argument) = 0;
};

// Calls from the Java host into the game. The host may call from any thread; the game gets
// them on the main thread at the end of a frame, between two frames, in the order they were
// posted: each goes to every HostMessageReceiver on the root object of that name in the loaded
// scenes. A message for an object that does not exist is dropped with a warning.
class HostMessages {
public:
    static void Post(std::string objectName, std::string method, std::string argument = {});

    // Installs the end-of-frame delivery once; main thread.
    static void StartDelivery();
    // Delivers what was posted before this call; messages posted meanwhile wait for the next.
    static void DeliverPending();
    static std::size_t PendingCount();
    // Drops what is queued (tests, end of run).
    static void Clear();
};

}  // namespace engine
