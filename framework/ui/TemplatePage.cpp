#include "framework/ui/TemplatePage.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/ui/TemplateEvents.h"
#include "platform/ui/UiSystem.h"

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

std::string_view TakeSegment(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    return segment;
}

std::optional<std::size_t> AsIndex(std::string_view text) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return index;
}

// Automation finds the fields of template pages by their names, whatever their objects are called.
void ResolveFieldAddresses() {
    static const bool installed = [] {
        engine::UiSystem::SetElementResolver(
            [](const engine::SceneObject& pageObject, std::string_view path) -> const engine::SceneObject* {
                for (std::size_t i = 0; i < pageObject.ComponentCount(); ++i) {
                    if (auto* page = dynamic_cast<const TemplatePage*>(&pageObject.ComponentAt(i))) {
                        return page->FindByAddress(path);
                    }
                }
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

}  // namespace

engine::SceneObject* TemplatePage::FindByAddress(std::string_view address) const {
    const std::string_view field = TakeSegment(address);
    for (const PageBinding* binding : bindings_) {
        if (field.empty() || binding->AddressName() != field) {
            continue;
        }
        // Each binding of that name reads the rest afresh: a plain element and a list may share it.
        std::string_view rest = address;
        const std::optional<std::size_t> index = AsIndex(TakeSegment(rest));
        const std::string_view below = index ? rest : address;
        engine::SceneObject* object = binding->AddressedObject(index);
        if (!object) {
            continue;
        }
        return below.empty() ? object : object->Find(below);
    }
    return nullptr;
}

void TemplatePage::OnCreated() {
    ResolveFieldAddresses();
    for (PageBinding* binding : bindings_) {
        binding->Bind(Object());
    }
    WireTemplateEvents(Object());
    OnPageCreated();
}

void TemplatePage::OnDestroyed() {
    OnPageDestroyed();
    listeners_.RemoveAll();
}

// Each handler name the template gives a component's event list becomes the page action of that
// name; the page owns its template's objects, so an action never outlives the page it calls.
void TemplatePage::WireTemplateEvents(engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* source = dynamic_cast<engine::TemplateEventSource*>(&object.ComponentAt(i));
        if (!source) {
            continue;
        }
        for (const engine::TemplateEvent& event : source->TemplateEvents()) {
            for (const std::string& name : event.handlerNames) {
                const PageAction* action = FindAction(name);
                if (!action || !event.actions) {
                    engine::Log::Errorf("{}: the page has no handler '{}' for '{}'", Object().Name(), name,
                                        object.Name());
                    continue;
                }
                event.actions->Add(action->Action());
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        WireTemplateEvents(object.Child(i));
    }
}

const PageAction* TemplatePage::FindAction(std::string_view name) const {
    for (const PageBinding* binding : bindings_) {
        if (const auto* action = dynamic_cast<const PageAction*>(binding); action && action->Name() == name) {
            return action;
        }
    }
    return nullptr;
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
