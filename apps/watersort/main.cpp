#include <cstdio>
#include <filesystem>
#include <future>
#include <system_error>

#include "apps/watersort/EngineModules.h"
#include "apps/watersort/GameScenes.h"
#include "apps/watersort/RuntimeFrameDriver.h"
#include "game/flow/PlayInvariants.h"
#include "game/flow/SplashArt.h"
#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "platform/app/LaunchOptions.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/net/HttpsPost.h"
#include "platform/ui/FontLocator.h"

namespace {

// The data folder must be a folder we can write; anything else is a bad --data-dir.
bool UseDataFolder(const engine::LaunchOptions& options) {
    if (options.dataDir) {
        engine::DataFolder::Set(*options.dataDir);
    }
    std::error_code error;
    return std::filesystem::is_directory(engine::DataFolder::Path(), error);
}

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLineResult commandLine = engine::ParseCommandLine(argc, argv);
    if (!commandLine.options) {
        std::fputs(commandLine.message.c_str(), commandLine.messageIsError ? stderr : stdout);
        return commandLine.exitStatus;
    }
    engine::LaunchOptions::SetCurrent(*commandLine.options);
    const engine::LaunchOptions& options = engine::LaunchOptions::Current();

    if (!UseDataFolder(options)) {
        std::fprintf(stderr, "watersort: --data-dir %s: not a folder that can be created\n",
                     options.dataDir->string().c_str());
        return engine::kExitUsageError;
    }
    std::filesystem::path logFile = engine::DataFolder::Path() / "watersort.log";
    if (!engine::Log::OpenFile(logFile)) {
        engine::Log::Warningf("watersort: cannot write the log file {}", logFile.string());
    }

    if (options.caFile) {
        engine::HttpsPost::TrustAuthorityFile(options.caFile->string());
    }

    // Reading the device's font configuration takes a good part of start-up; it overlaps the rest.
    engine::FontLocator::LookUpGameFontInBackground();
    // So does the cipher library's start (the save is read and written through it); the program
    // waits for it, if still running, before it ends.
    std::future<void> cipherPrepared = engine::Aes256Ecb::PrepareInBackground();
    // And so does decoding the splash art the first frame shows (the longest part of drawing it).
    game::PrefetchSplashArt();

    // The game's own script commands must be known before the script is read.
    game::PlayInvariants::RegisterScriptCommands();
    // Static: in the browser the frames go on after main has returned.
    static watersort::RuntimeFrameDriver engineDriver;
    int status = engine::RunApp(options, engineDriver, [&options] {
        watersort::StartEngineModules(options);
        watersort::StartGameScenes();
    });
    watersort::StopEngineModules();
    engine::Log::CloseFile();
    return status;
}
