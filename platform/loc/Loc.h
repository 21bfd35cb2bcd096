#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's texts by term ("idt_SpeedUp") in the current language, from the configuration asset
// "Localization". The table is read on first use. Main thread only.
class Loc {
public:
    static constexpr std::string_view kDefaultLanguage = "Chinese";

    // Switches every later look-up to `language`. A language the table does not have keeps the
    // current one and logs a warning; returns whether the switch happened.
    static bool ChangeLanguageTo(std::string_view language);
    static const std::string& CurrentLanguage();
    static std::vector<std::string> Languages();

    // The term's text in the current language. A term (or translation) the table lacks reads as
    // the term itself, so the gap shows on screen, and logs one warning per term.
    static std::string Get(std::string_view term);
    static bool Has(std::string_view term);
    // The term's text with its numbered places ("{0}", "{1}", ...) filled from `args`; a missing
    // term reads as the term itself, as with Get.
    static std::string Format(std::string_view term, std::span<const std::string> args);

    // Moves on whenever a term may read differently than before (a language switch, a reload of
    // the table). Whatever shows a term's text keeps the revision it was made at and makes the
    // text again once the two differ, so a switch of language reaches every text on screen.
    static std::uint64_t Revision();

    // Reads the table again and goes back to the default language (tests that swap asset roots).
    static void Reload();
};

}  // namespace engine
