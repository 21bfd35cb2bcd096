#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <optional>

namespace game {

// What automation scripts see of the board: the "board" section of the state dump and the window
// pixel that `tap-bottle I` clicks, so the tap goes through the real pointer path and ray cast.
class BoardAutomation {
public:
    static void Register();
    static void Unregister();

    // {"bottles": [{"layers": [[colorIndex, amount], ...] bottom to top, "state", "destTotalAmount",
    //  "isDone"}, ...] in board order, "selected": index or null, "moves": undo stack size,
    //  "finished"}.
    static nlohmann::ordered_json Dump();
    // The window pixel (origin top-left) of bottle index's centre, or nothing when there is no
    // such bottle or no board camera.
    static std::optional<glm::vec2> LocateBottle(int index);
};

}  // namespace game
