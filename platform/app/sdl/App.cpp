/*
 * Sets up one session of the game, in a window or headless, runs it and returns the exit status.
 * RunApp reads the script, starts SDL, creates a display, applies the seed and the clock, starts
 * the game and then gives all the parts to a RunLoop. A failure on the way returns early, and the
 * destructors of the locals undo in reverse order what was already set up. That makes the order of
 * the declarations part of the design.
 */
#include "platform/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <optional>

#include "platform/app/FramePacer.h"
#include "platform/app/OffscreenDisplay.h"
#include "platform/app/RunLoop.h"
#include "platform/app/UrlOpener.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/app/automation/LogTail.h"
#include "platform/app/automation/Script.h"
#include "platform/app/automation/ScriptRunner.h"
#include "platform/app/sdl/SdlEventPump.h"
#include "platform/app/sdl/WindowDisplay.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/input/InputRouter.h"
#include "platform/render/DrawPasses.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"

namespace engine {
namespace {

// SDL and SDL_image for the length of a run.
class SdlSession {
public:
    // Returns null when SDL does not start; the reason is then in SDL_GetError. No session exists
    // in that case, so nothing is shut down either.
    static std::unique_ptr<SdlSession> Start(Uint32 subsystems) {
        if (SDL_Init(subsystems) != 0) {
            return nullptr;
        }
        IMG_Init(IMG_INIT_PNG);
        // The constructor is private, which rules out std::make_unique.
        return std::unique_ptr<SdlSession>(new SdlSession());
    }
    ~SdlSession() {
        IMG_Quit();
        SDL_Quit();
    }
    // A copy would shut SDL down a second time.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    SdlSession() = default;
};

// Without a display SDL quietly falls back to drivers that draw nowhere. A window there is no
// window at all, unless someone asked for that driver by name (tests do, with SDL_VIDEODRIVER).
bool FellBackToAnInvisibleDriver() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as no request.
    if (requested && *requested) {
        return false;
    }
    const char* chosen = SDL_GetCurrentVideoDriver();
    // A string_view must not be built from a null pointer, so no driver is treated as an empty
    // name.
    const std::string_view driver = chosen ? chosen : "";
    return driver == "offscreen" || driver == "dummy";
}

void ReportNoDisplay(const std::string& why) {
    Log::Errorf("watersort: no display available ({}); run with --headless to play without a window", why);
}

// nullopt means that no script was asked for. A script with errors is still returned, with all of
// them logged, and the caller has to refuse it.
std::optional<Script> LoadScript(const LaunchOptions& options) {
    if (!options.script) {
        return std::nullopt;
    }
    Script script = Script::Load(*options.script);
    for (const ScriptError& error : script.errors) {
        Log::Errorf("[Automation] {}: {}", options.script->string(), error.Describe());
    }
    return script;
}

}  // namespace

int RunApp(const LaunchOptions& options, FrameDriver& engine, const std::function<void()>& startGame) {
    // Created first, so a dump can include messages from the start-up, and destroyed after the
    // runner that points to it.
    LogTail logTail;
    std::optional<Script> script = LoadScript(options);
    // Checked before SDL starts, so a faulty script ends the run without a window ever opening.
    if (script && !script->Ok()) {
        return kExitUsageError;
    }

    // Headless runs never touch the video subsystem, so they work where there is no display.
    std::unique_ptr<SdlSession> sdl =
        SdlSession::Start(options.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl) {
        if (options.headless) {
            Log::Errorf("watersort: cannot start SDL: {}", SDL_GetError());
            return kExitFailure;
        }
        ReportNoDisplay(SDL_GetError());
        return kExitFailure;
    }
    if (!options.headless && FellBackToAnInvisibleDriver()) {
        ReportNoDisplay(std::string("SDL found only its ") + SDL_GetCurrentVideoDriver() + " video driver");
        return kExitFailure;
    }

    std::string error;
    // Both displays are declared after the SDL session, so they are gone before SDL_Quit runs.
    // Exactly one of them is set past this block; the window keeps its own type because the event
    // pump needs it.
    std::unique_ptr<Display> display;
    std::unique_ptr<WindowDisplay> window;
    if (options.headless) {
        display = OffscreenDisplay::Create(options.size.width, options.size.height, error);
        if (!display) {
            Log::Errorf("watersort: cannot create the offscreen display: {}", error);
            return kExitFailure;
        }
    } else {
        window = WindowDisplay::Open("Water Sort", options.size.width, options.size.height, error);
        if (!window) {
            ReportNoDisplay(error);
            return kExitFailure;
        }
        // Only a player at a window can read a page we open for them.
        UrlOpener::SetBrowserAllowed(true);
    }
    Display& current = window ? static_cast<Display&>(*window) : *display;
    CurrentDisplayScope displayScope(current);
    Log::Infof("watersort: {} {}x{}, data folder {}", options.headless ? "headless" : "window",
               current.PixelWidth(), current.PixelHeight(), DataFolder::Path().string());

    // The seed and the clock are set before startGame, so the game sees them from its first step.
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    if (options.now) {
        DeviceClock::Set(*options.now);
        Log::Infof("watersort: device clock set to {}", options.now->ToString());
    }
    startGame();

    FixedStepPacer fixedPacer;
    RealTimePacer realPacer;
    // Stays empty in a headless run, and the loop then gets a null pointer instead of a pump.
    std::optional<SdlEventPump> events;
    if (window) {
        events.emplace(*window, InputRouter::Main(), engine);
    }
    std::optional<ScriptRunner> runner;
    if (script) {
        // State dumps go to the data folder, and so do screenshots unless the options name another
        // folder.
        std::filesystem::path dataFolder = DataFolder::Path();
        runner.emplace(std::move(*script), ScriptRunner::Environment{
                                               InputRouter::Main(),
                                               current,
                                               engine,
                                               AutomationHooks::Main(),
                                               &logTail,
                                               options.screenshotDir.value_or(dataFolder),
                                               dataFolder,
                                           });
    }

    // The loop is given references and pointers to the locals above, which outlive it because they
    // are declared earlier. The cast gives both pacers one common type, as the conditional needs.
    RunLoop loop(RunLoop::Parts{engine, current, DrawPasses::Main(),
                                options.headless ? static_cast<FramePacer&>(fixedPacer) : realPacer,
                                events ? &*events : nullptr, runner ? &*runner : nullptr},
                 options.frames);
    int status = loop.Run();
    Log::Infof("watersort: stopped after {} frames with status {}", loop.FramesRun(), status);
    return status;
}

}  // namespace engine
