#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/ActionList.h"

namespace engine {

// An event list of a component that its template wires to named handlers of the page (or dialog)
// it belongs to, e.g. a reward button's {"onClick": ["OnWatchBtnClick"]}. The component keeps the
// list and the names; the page, once built, adds its handler of each name to the list.
struct TemplateEvent {
    ActionList<>* actions = nullptr;
    std::vector<std::string> handlerNames;
};

// A component with event lists its template wires.
class TemplateEventSource {
public:
    virtual ~TemplateEventSource() = default;
    virtual std::vector<TemplateEvent> TemplateEvents() = 0;
};

// The handler names of a template value: one name or a list of names; none for anything else.
inline std::vector<std::string> TemplateHandlerNames(const nlohmann::ordered_json& value) {
    std::vector<std::string> names;
    if (value.is_string()) {
        names.push_back(value.get<std::string>());
    } else if (value.is_array()) {
        for (const auto& name : value) {
            if (name.is_string()) {
                names.push_back(name.get<std::string>());
            }
        }
    }
    return names;
}

}  // namespace engine
