#pragma once

namespace engine {

// Where the window's events come from, once per frame before the frame runs.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles every pending event; false once the player has closed the app.
    virtual bool Pump() = 0;
};

}  // namespace engine
