/*
 * Keeps the callbacks through which automation reads the game's state and finds places to tap.
 * Systems register dump sections and locators here, and the query methods call them at the moment
 * of asking, so answers reflect the current state. With no callback registered, the locating
 * queries give nothing and the lists come back empty.
 */
#include "platform/app/automation/AutomationHooks.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"

namespace engine {

AutomationHooks& AutomationHooks::Main() {
    static AutomationHooks hooks;
    return hooks;
}

void AutomationHooks::SetDumpSection(std::string name, DumpSection section) {
    // Replacing in place keeps the section's position in the ordered dump.
    auto existing = std::ranges::find_if(sections_, [&](const auto& entry) { return entry.first == name; });
    if (existing != sections_.end()) {
        existing->second = std::move(section);
    } else {
        sections_.emplace_back(std::move(name), std::move(section));
    }
}

void AutomationHooks::RemoveDumpSection(std::string_view name) {
    std::erase_if(sections_, [name](const auto& entry) { return entry.first == name; });
}

void AutomationHooks::SetElementLocator(ElementLocator locator) {
    elementLocator_ = std::move(locator);
}

void AutomationHooks::SetPageLocator(std::string page, ElementLocator locator) {
    // Erasing first leaves at most one locator per page, and makes an empty locator a plain
    // removal.
    std::erase_if(pageLocators_, [&](const auto& entry) { return entry.first == page; });
    if (locator) {
        pageLocators_.emplace_back(std::move(page), std::move(locator));
    }
}

void AutomationHooks::SetBottleLocator(BottleLocator locator) {
    bottleLocator_ = std::move(locator);
}

void AutomationHooks::SetButtonLister(ButtonLister lister) {
    buttonLister_ = std::move(lister);
}

void AutomationHooks::Clear() {
    sections_.clear();
    elementLocator_ = nullptr;
    pageLocators_.clear();
    bottleLocator_ = nullptr;
    buttonLister_ = nullptr;
}

nlohmann::ordered_json AutomationHooks::BuildDump() const {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const auto& [name, section] : sections_) {
        // Caught per section, so one failure does not lose the rest of the dump. Only exceptions
        // derived from std::exception are caught.
        try {
            dump[name] = section();
        } catch (const std::exception& error) {
            Log::Errorf("[Automation] dump section '{}' failed: {}", name, error.what());
            dump[name] = {{"error", error.what()}};
        }
    }
    return dump;
}

std::optional<glm::vec2> AutomationHooks::LocateElement(std::string_view page, std::string_view path) const {
    for (const auto& [name, locator] : pageLocators_) {
        if (name == page) {
            if (std::optional<glm::vec2> found = locator(page, path)) {
                return found;
            }
        }
    }
    // Reached when the page has no locator of its own or that one found nothing.
    return elementLocator_ ? elementLocator_(page, path) : std::nullopt;
}

std::optional<glm::vec2> AutomationHooks::LocateBottle(int index) const {
    return bottleLocator_ ? bottleLocator_(index) : std::nullopt;
}

int AutomationHooks::BottleCount() const {
    // Far more than any board holds; a locator that answers for every index stops here.
    constexpr int kMostBottles = 64;
    int count = 0;
    // Indices must run from 0 without gaps: if 0, 1 and 2 are found and 3 is not, the count is 3,
    // even if 4 would be found.
    while (count < kMostBottles && LocateBottle(count)) {
        ++count;
    }
    return count;
}

void AutomationHooks::ListButtons(std::vector<glm::vec2>& centres) const {
    // Cleared first, so without a lister the caller gets an empty list, not the previous contents.
    centres.clear();
    if (buttonLister_) {
        buttonLister_(centres);
    }
}

}  // namespace engine
