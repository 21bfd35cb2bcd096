#pragma once

#include <nlohmann/json.hpp>

#include <functional>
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
