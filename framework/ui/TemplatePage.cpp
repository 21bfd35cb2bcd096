#include "framework/ui/TemplatePage.h"

#include <string>

namespace corvane {
namespace {

// The object at `key` below `root`, made (as an empty object) where missing; the key's last part
// names the entry itself.
nlohmann::ordered_json& EntryAt(nlohmann::ordered_json& root, std::string_view key) {
    nlohmann::ordered_json* at = &root;
    for (std::size_t slash = key.find('/'); slash != std::string_view::npos; slash = key.find('/')) {
        nlohmann::ordered_json& section = (*at)[std::string(key.substr(0, slash))];
        if (!section.is_object()) {
            section = nlohmann::ordered_json::object();
        }
        at = &section;
        key.remove_prefix(slash + 1);
    }
    return (*at)[std::string(key)];
}

}  // namespace

void TemplatePage::OnCreated() {
    for (PageBinding* binding : bindings_) {
        binding->Bind(Object());
    }
    OnPageCreated();
}

void TemplatePage::OnDestroyed() {
    OnPageDestroyed();
    listeners_.RemoveAll();
}

nlohmann::ordered_json TemplatePage::DumpJson() const {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const PageBinding* binding : bindings_) {
        if (!binding->Dump().key.empty()) {
            EntryAt(dump, binding->Dump().key) = binding->DumpValue();
        }
    }
    return dump;
}

}  // namespace corvane
