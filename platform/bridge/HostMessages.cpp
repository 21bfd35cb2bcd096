/*
 * Carries calls from the host to game components through one queue guarded by a mutex. Post only
 * appends to it; DeliverPending, which StartDelivery hooks to the end of the frame, takes the
 * whole batch and hands each message to the receivers on the named root object.
 */
#include "platform/bridge/HostMessages.h"

#include <exception>
#include <mutex>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/FrameSystems.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct Queue {
    std::mutex lock;
    std::vector<Message> pending;
};

Queue& Shared() {
    static Queue queue;
    return queue;
}

void Deliver(const Message& message) {
    SceneObject* target = Scenes::FindRoot(message.objectName);
    if (!target) {
        Log::Warningf("[HostMessages] no object '{}' for {}", message.objectName, message.method);
        return;
    }
    bool received = false;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component& component = target->ComponentAt(i);
        // A component already marked for destruction is passed over. If no other receiver is
        // there, the warning below is logged.
        if (auto* receiver = dynamic_cast<HostMessageReceiver*>(&component);
            receiver && !component.IsDestroyRequested()) {
            receiver->OnHostMessage(message.method, message.argument);
            received = true;
        }
    }
    if (!received) {
        Log::Warningf("[HostMessages] object '{}' takes no {}", message.objectName, message.method);
    }
}

}  // namespace

void HostMessages::Post(std::string objectName, std::string method, std::string argument) {
    Queue& queue = Shared();
    std::lock_guard guard(queue.lock);
    queue.pending.push_back(Message{std::move(objectName), std::move(method), std::move(argument)});
}

void HostMessages::StartDelivery() {
    // The static is initialized on the first call only, so calling this again does not add a
    // second hook.
    static FrameHook delivery = FrameSystems::Add(FramePhase::EndOfFrame, [] { DeliverPending(); });
}

void HostMessages::DeliverPending() {
    std::vector<Message> due;
    {
        Queue& queue = Shared();
        std::lock_guard guard(queue.lock);
        // Swapping the batch out lets the lock go before any receiver runs. A receiver can then
        // call Post without a deadlock, and its message waits for the next delivery.
        due.swap(queue.pending);
    }
    for (const Message& message : due) {
        // The try is inside the loop so that one message failing with an exception does not cost
        // the others in the batch their delivery.
        try {
            Deliver(message);
        } catch (const std::exception& error) {
            Log::Errorf("[HostMessages] {} on '{}' failed: {}", message.method, message.objectName,
                        error.what());
        }
    }
}

std::size_t HostMessages::PendingCount() {
    Queue& queue = Shared();
    std::lock_guard guard(queue.lock);
    return queue.pending.size();
}

void HostMessages::Clear() {
    Queue& queue = Shared();
    std::lock_guard guard(queue.lock);
    queue.pending.clear();
}

}  // namespace engine
