// The puzzle database is a file that tools and designers write: whatever it holds must load or be
// refused with a reason, the rules and the solver (as `levelgen verify` runs them) must judge what
// loads without crashing, and a database that loads must write and load back as itself.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "game/board/model/PuzzleDatabase.h"
#include "game/board/solver/Verifier.h"
#include "platform/base/Log.h"

namespace {

using Json = nlohmann::ordered_json;

// Small enough that every input stays quick; the search only has to run, not finish.
constexpr std::size_t kStateBudget = 2000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStandardErrorEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game reads the text level by level; tools read the parsed document. Both must agree.
    game::PuzzleDatabase fromText;
    bool textLoads = true;
    try {
        game::from_json_text(std::string_view(reinterpret_cast<const char*>(data), size), fromText);
    } catch (const std::exception&) {
        textLoads = false;
    }
    game::PuzzleDatabase database;
    try {
        database = Json::parse(data, data + size).get<game::PuzzleDatabase>();
    } catch (const std::exception&) {
        if (textLoads) {
            std::abort();
        }
        return 0;
    }
    if (!textLoads || Json(fromText) != Json(database)) {
        std::abort();
    }
    game::solver::VerifyDatabase(database, 1, {.maxStates = kStateBudget});
    for (const auto& level : database.LevelData) {
        level.GetRealColorBlockCount(2);
        database.CameraSizeFor(level.BottleCount());
    }
    const Json written = database;
    if (Json(written.get<game::PuzzleDatabase>()) != written) {
        std::abort();
    }
    return 0;
}
