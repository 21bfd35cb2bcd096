// assetgen: draws every sprite and synthesizes every sound of the game, the same bytes on every run.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/PngFile.h"

namespace {

// A file that cannot be opened gets a message with its path. Malformed JSON makes parse throw
// instead, and that exception also derives from std::exception, so the handler in main reports
// both.
nlohmann::json ReadDatabase(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read the puzzle database " + path);
    }
    return nlohmann::json::parse(file);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Generates the game's sprites and sounds."};
    std::string out;
    std::string sheet;
    std::string group;
    std::string database;
    int cell = 144;
    app.add_option("--out", out,
                   "Folder that plays the part of assets/Resources (Sprites/ and Audio/ go inside)");
    app.add_option("--database", database,
                   "The puzzle database whose normal-challenge levels the preview pictures show "
                   "(needed with --out)");
    app.add_option("--contact-sheet", sheet, "Also write all sprites tiled on grey into this PNG");
    app.add_option("--group", group,
                   "Only this sprite group on the contact sheet (bottles, caps, ui, icons, ...)");
    app.add_option("--cell", cell, "Cell size of the contact sheet in pixels")->check(CLI::Range(32, 1024));
    // The macro returns from main by itself on --help or a bad option, so a cell size outside 32
    // to 1024 ends the run before anything is drawn.
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && sheet.empty()) {
        std::fprintf(stderr, "assetgen: nothing to do; give --out and/or --contact-sheet\n");
        // Exit code 2 means wrong usage, while 1 below means that the work itself failed.
        return 2;
    }
    if (!out.empty() && database.empty()) {
        // The written art must hold a preview of every level the database names one for.
        std::fprintf(stderr, "assetgen: --out needs --database\n");
        return 2;
    }
    try {
        auto started = std::chrono::steady_clock::now();
        // A run with only --contact-sheet may leave out the database; the empty optional then
        // becomes a null pointer for BuildSprites.
        std::optional<nlohmann::json> levels;
        if (!database.empty()) {
            levels = ReadDatabase(database);
        }
        // Both outputs use this one set, so asking for the assets and the sheet together draws the
        // sprites once.
        assetgen::SpriteSet sprites = assetgen::BuildSprites(levels ? &*levels : nullptr);
        if (!out.empty()) {
            // The clips are built only here, so a run that wants just the contact sheet
            // synthesizes no sound.
            auto written = assetgen::WriteAssets(sprites, assetgen::BuildClips(), out);
            double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("assetgen: %zu sprites, %zu clips, %.2f MB in %.1f s\n", written.spriteCount,
                        written.clipCount, static_cast<double>(written.bytes) / (1024.0 * 1024.0), seconds);
        }
        // The sheet comes after the assets: if saving it throws, the assets are already written
        // although the exit code is 1.
        if (!sheet.empty()) {
            assetgen::SavePng(assetgen::BuildContactSheet(sprites, cell, group), sheet);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
