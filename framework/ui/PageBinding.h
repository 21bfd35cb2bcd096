#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace corvane {

class TemplatePage;

// What an element's entry in its page's state dump holds.
enum class DumpStyle {
    Natural,     // a button: {"shown", "interactable"}; a label: its text; anything else: shown
    IfShown,     // the natural value while the element is shown, null while it is not
    ActiveSelf,  // the element's own switch, also while its page is closed
};

// Where an element goes in its page's state dump: a key ("texts/coin" nests "coin" in "texts")
// and a style. No key, no entry.
struct DumpAs {
    DumpAs() = default;
    DumpAs(const char* key, DumpStyle style = DumpStyle::Natural) : key(key), style(style) {}

    std::string key;
    DumpStyle style = DumpStyle::Natural;
};

// One declared binding of a template page: made as a member of the page, it enrols itself with
// the page, is bound when the page is created and answers for its dump entry. Bindings live and
// die with their page, which is why they can be neither copied nor moved.
class PageBinding {
public:
    PageBinding(const PageBinding&) = delete;
    PageBinding& operator=(const PageBinding&) = delete;

    const DumpAs& Dump() const { return dump_; }

    // The field's address for automation (`click PAGE/FIELD`, `click PAGE/FIELD/INDEX`): the
    // name it goes by, and the object standing for it, or for its element at `index` when it is a
    // list. "" and nullptr for bindings that stand for no object.
    virtual std::string_view AddressName() const { return {}; }
    virtual engine::SceneObject* AddressedObject(std::optional<std::size_t> index) const {
        (void)index;
        return nullptr;
    }

protected:
    PageBinding(TemplatePage* page, DumpAs dump);
    virtual ~PageBinding() = default;

private:
    friend class TemplatePage;
    // Finds what the binding stands for below the page's object; nothing for bindings that only dump.
    virtual void Bind(const engine::SceneObject& pageObject) { (void)pageObject; }
    virtual nlohmann::ordered_json DumpValue() const = 0;

    DumpAs dump_;
};

// A handler of the page that its template may wire to the event lists of its components by name
// (a reward button's {"onClick": ["OnWatchBtnClick"]}):
//   corvane::PageAction watchAction_{this, "OnWatchBtnClick", [this] { OnWatchBtnClick(); }};
class PageAction : public PageBinding {
public:
    PageAction(TemplatePage* page, std::string name, std::function<void()> action)
        : PageBinding(page, DumpAs()), name_(std::move(name)), action_(std::move(action)) {}

    const std::string& Name() const { return name_; }
    const std::function<void()>& Action() const { return action_; }

private:
    nlohmann::ordered_json DumpValue() const override { return nullptr; }

    std::string name_;
    std::function<void()> action_;
};

// A dump entry worked out by the page itself, for what no single element shows:
//   corvane::PageDumpValue openingsDump_{this, "openings", [this] { return openings_; }};
class PageDumpValue : public PageBinding {
public:
    PageDumpValue(TemplatePage* page, const char* key, std::function<nlohmann::ordered_json()> value)
        : PageBinding(page, DumpAs(key)), value_(std::move(value)) {}

private:
    nlohmann::ordered_json DumpValue() const override { return value_(); }

    std::function<nlohmann::ordered_json()> value_;
};

}  // namespace corvane
