/*
 * Looks up texts in a table that is loaded on first need and kept in one process-wide state with
 * the current language. Look-ups go through Table(), which may yield null; Get then falls back to
 * the term, and Format fills whatever Get returned. A language switch or a reload raises the
 * revision counter, by which holders of finished texts notice that theirs are out of date.
 */
#include "platform/loc/Loc.h"

#include <memory>
#include <set>

#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/loc/LocalizationTable.h"
#include "platform/loc/TermFormat.h"

namespace engine {
namespace {

constexpr std::string_view kTableAsset = "Localization";

struct LocState {
    bool loaded = false;
    std::shared_ptr<const LocalizationTable> table;
    std::string language{Loc::kDefaultLanguage};
    std::set<std::string, std::less<>> warned;  // "language/term" already reported
};

LocState& State() {
    static LocState state;
    return state;
}

// Outside LocState: a reload starts the state afresh but must still move the revision on.
std::uint64_t& RevisionCounter() {
    static std::uint64_t revision = 0;
    return revision;
}

const LocalizationTable* Table() {
    LocState& state = State();
    if (!state.loaded) {
        // Set before the load, so a table that is not there is sought and reported once, not at
        // each look-up. Reload clears the flag and allows another try.
        state.loaded = true;
        state.table = ConfigAssets::Load<LocalizationTable>(kTableAsset);
        if (!state.table) {
            Log::Errorf("[Loc] no localization table '{}'; every text shows its term", kTableAsset);
        }
    }
    return state.table.get();
}

}  // namespace

bool Loc::ChangeLanguageTo(std::string_view language) {
    const LocalizationTable* table = Table();
    LocState& state = State();
    if (!table || !table->HasLanguage(language)) {
        Log::Warningf("[Loc] unknown language '{}'; keeping '{}'", language, state.language);
        return false;
    }
    // Choosing the current language again succeeds but leaves the revision alone, so no text is
    // remade for nothing.
    if (state.language != language) {
        state.language = std::string(language);
        ++RevisionCounter();
    }
    return true;
}

const std::string& Loc::CurrentLanguage() {
    return State().language;
}

std::vector<std::string> Loc::Languages() {
    const LocalizationTable* table = Table();
    return table ? table->languages : std::vector<std::string>{};
}

std::string Loc::Get(std::string_view term) {
    const LocalizationTable* table = Table();
    LocState& state = State();
    if (table) {
        if (auto text = table->Find(term, state.language)) {
            // Copied, because Find returns a view into the table and Reload lets go of that table.
            return std::string(*text);
        }
    }
    // The language is part of the key: a term missing in both "Chinese" and "English" is reported
    // once for each.
    std::string key = state.language + "/" + std::string(term);
    if (state.warned.insert(std::move(key)).second) {
        Log::Warningf("[Loc] no '{}' text for term '{}'", state.language, term);
    }
    return std::string(term);
}

std::string Loc::Format(std::string_view term, std::span<const std::string> args) {
    return FillPlaceholders(Get(term), args);
}

std::uint64_t Loc::Revision() {
    return RevisionCounter();
}

bool Loc::Has(std::string_view term) {
    const LocalizationTable* table = Table();
    return table && table->Find(term, State().language).has_value();
}

void Loc::Reload() {
    // Nothing is loaded here: the next call of Table() does it. The set of reported terms is
    // emptied too, so gaps are logged anew.
    State() = LocState{};
    ++RevisionCounter();
}

}  // namespace engine
