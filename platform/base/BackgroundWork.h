#pragma once

#include <future>
#include <system_error>
#include <utility>

namespace engine {

// How work handed to another thread is started on this device: at once on a thread of its own
// where the device has threads to spare (linux/), or when its result is first asked for where it
// has none (web/: a page without worker threads).
std::launch BackgroundLaunch();

// Starts `work` as BackgroundLaunch says, falling back to running it when asked for should no
// thread be had. The work must not touch what the caller's thread uses while it runs, nor log.
template <typename Work>
auto StartBackgroundWork(Work work) {
    const std::launch launch = BackgroundLaunch();
    if (launch == std::launch::async) {
        try {
            return std::async(std::launch::async, work);
        } catch (const std::system_error&) {
        }
    }
    return std::async(std::launch::deferred, std::move(work));
}

}  // namespace engine
