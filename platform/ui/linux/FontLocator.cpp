/*
 * Asks fontconfig for the scalable font closest to a language and returns its file and face index,
 * or nothing when that font does not list the language. Each call loads the configuration anew and
 * frees it on return, so calls share nothing here but each pays for the load.
 */
#include "platform/ui/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// unique_ptr skips its deleter for null, so every early return frees just what was created.
struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct LangSetRelease {
    void operator()(FcLangSet* langs) const { FcLangSetDestroy(langs); }
};
using ConfigHandle = std::unique_ptr<FcConfig, ConfigRelease>;
using PatternHandle = std::unique_ptr<FcPattern, PatternRelease>;
using LangSetHandle = std::unique_ptr<FcLangSet, LangSetRelease>;

const FcChar8* AsFcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Refuses only a different language; the same language for another territory still counts as
// covered.
bool Covers(FcPattern* font, const std::string& language) {
    FcLangSet* langs = nullptr;  // owned by the pattern
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch || !langs) {
        return false;
    }
    return FcLangSetHasLang(langs, AsFcText(language)) != FcLangDifferentLang;
}

}  // namespace

// `whyNot` is written only when the configuration fails to load; a missing font leaves it
// untouched.
std::optional<FontFile> FontLocator::FindForLanguage(std::string_view language, std::string* whyNot) {
    ConfigHandle config{FcInitLoadConfigAndFonts()};
    if (!config) {
        if (whyNot) {
            *whyNot = "fontconfig could not load its configuration";
        }
        return std::nullopt;
    }
    // A string_view need not end in a zero, which fontconfig's text needs.
    const std::string tag(language);
    PatternHandle pattern{FcPatternCreate()};
    LangSetHandle langs{FcLangSetCreate()};
    FcLangSetAdd(langs.get(), AsFcText(tag));
    FcPatternAddLangSet(pattern.get(), FC_LANG, langs.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must precede the match: the configuration's rules edit the pattern, then
    // defaults fill what is still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternHandle match{FcFontMatch(config.get(), pattern.get(), &result)};
    // fontconfig always answers with its closest font; only keep it when it really has the script.
    if (!match || result != FcResultMatch || !Covers(match.get(), tag)) {
        return std::nullopt;
    }
    FcChar8* file = nullptr;  // owned by the pattern
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) {
        return std::nullopt;
    }
    // Stays 0 when the pattern has no index; collection files hold several faces.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path copies the text before `match` is freed.
    return FontFile{std::filesystem::path(reinterpret_cast<const char*>(file)), index};
}

}  // namespace engine
