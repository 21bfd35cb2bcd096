#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What the automation script can see and point at. Systems add their part of the state dump
// (the record, the board, the pages, ...) and the locators that turn `click PAGE/PATH` and
// `tap-bottle I` into screen pixels.
class AutomationHooks {
public:
    using DumpSection = std::function<nlohmann::ordered_json()>;
    // The centre of a UI element in pixels, or nothing when it is not on screen.
    using ElementLocator =
        std::function<std::optional<glm::vec2>(std::string_view page, std::string_view path)>;
    // The screen position in pixels to tap for a board bottle, or nothing when there is none.
    using BottleLocator = std::function<std::optional<glm::vec2>(int index)>;
    // The centres in pixels of every button a click would reach now, in a stable order.
    using ButtonLister = std::function<void(std::vector<glm::vec2>& centres)>;

    // The hooks the game's script runner uses.
    static AutomationHooks& Main();

    // Adds a section to the dump under `name`, or replaces the one of that name in its place.
    // Sections appear in the order they were first added.
    void SetDumpSection(std::string name, DumpSection section);
    void RemoveDumpSection(std::string_view name);
    void SetElementLocator(ElementLocator locator);
    // A locator for one page name that is asked before the general one; where it finds nothing
    // the general one is asked (the debug console's window items under "GMCanvas", whose
    // fixed buttons are UI elements). An empty locator removes it.
    void SetPageLocator(std::string page, ElementLocator locator);
    void SetBottleLocator(BottleLocator locator);
    void SetButtonLister(ButtonLister lister);
    // Forgets every section and locator (tests).
    void Clear();

    // One object with every section. A section that throws shows up as {"error": why}.
    nlohmann::ordered_json BuildDump() const;
    bool HasElementLocator() const { return static_cast<bool>(elementLocator_) || !pageLocators_.empty(); }
    bool HasBottleLocator() const { return static_cast<bool>(bottleLocator_); }
    std::optional<glm::vec2> LocateElement(std::string_view page, std::string_view path) const;
    std::optional<glm::vec2> LocateBottle(int index) const;
    // How many bottles the board has (the first index the locator finds nothing at).
    int BottleCount() const;
    void ListButtons(std::vector<glm::vec2>& centres) const;

private:
    std::vector<std::pair<std::string, DumpSection>> sections_;
    ElementLocator elementLocator_;
    std::vector<std::pair<std::string, ElementLocator>> pageLocators_;
    BottleLocator bottleLocator_;
    ButtonLister buttonLister_;
};

}  // namespace engine
