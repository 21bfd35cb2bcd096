// verify-service: an HTTPS stand-in of the publisher's real-name verification service on the
// loopback address, for tests and testers. See README.md ("The verification stand-in").

#include <httplib.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/verify-service/VerifyRules.h"

namespace {

constexpr const char* kVerifyPath = "/tobrinsdk/api/v5/ios/antiaddiction/realname/verify";
constexpr const char* kLoopback = "127.0.0.1";

// Filled by the command line parser before the server starts and only read afterwards, by
// reference, from the request handler. An empty holdFile means no waiting for a file, an empty
// portFile that no port is written.
struct Options {
    std::string certFile;
    std::string keyFile;
    int port = 0;
    std::string portFile;
    std::vector<std::string> accept;
    double delaySeconds = 0;
    bool drop = false;
    std::string holdFile;
    verify_service::AnswerStyle style;
};

// The line is put together first and written in one call, so that output of parallel requests
// stays in whole lines. The flush lets a script reading through a pipe see it at once.
void Say(const std::string& line) {
    std::fputs(("verify-service: " + line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Only adds to the log line; unexpected headers do not change the verdict. The comparison is
// exact, so "application/json; charset=utf-8" with a space is noted too, and a missing header
// shows as an empty text.
std::string HeaderNote(const httplib::Request& request) {
    const std::string contentType = request.get_header_value("Content-Type");
    const std::string accept = request.get_header_value("Accept");
    if (contentType != "application/json;charset=utf-8" || accept != "application/json") {
        return fmt::format(" (headers: Content-Type '{}', Accept '{}')", contentType, accept);
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("HTTPS stand-in of the real-name verification service, on 127.0.0.1", "verify-service");
    app.add_option("--cert", options.certFile, "Server certificate chain (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--key", options.keyFile, "Server private key (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--port", options.port, "Port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--port-file", options.portFile, "Write the port listened on to this file once ready");
    app.add_option("--accept", options.accept, "A known person as NAME,IDNUM[,PLAYERID] (repeatable)");
    app.add_option("--delay", options.delaySeconds, "Seconds to wait before answering")
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--hold", options.holdFile,
                   "Answer only once this file exists (a script's signal; headless games run faster than real time)");
    app.add_flag("--drop", options.drop, "Drop the connection instead of answering");
    app.add_flag("--not-json", options.style.notJson, "Answer with a body that is not JSON");
    app.add_flag("--code-as-text", options.style.codeAsText,
                 "Send the code as text (\"1\") instead of a number");
    CLI11_PARSE(app, argc, argv);

    std::vector<verify_service::KnownPerson> known;
    for (const std::string& text : options.accept) {
        auto person = verify_service::ParseKnownPerson(text);
        if (!person) {
            std::fprintf(stderr, "verify-service: --accept wants NAME,IDNUM[,PLAYERID]\n");
            return 2;
        }
        known.push_back(*person);
    }

    // Termination requests are taken by a thread of their own, which stops the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server and its threads exist: new threads inherit the mask, so a stop
    // signal stays pending until sigwait takes it instead of ending the process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::SSLServer server(options.certFile.c_str(), options.keyFile.c_str());
    if (!server.is_valid()) {
        std::fprintf(stderr, "verify-service: the certificate or key cannot be used\n");
        return 1;
    }
    server.Post(kVerifyPath, [&](const httplib::Request& request, httplib::Response& response) {
        // Looks for the file every 20 ms, for each request anew: removing it holds later requests
        // again. The configured delay starts only after the file has appeared, and both waits also
        // come before a dropped connection.
        while (!options.holdFile.empty() && !std::filesystem::exists(options.holdFile)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (options.delaySeconds > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(options.delaySeconds));
        }
        // Leaves before the body is judged, so dropping takes precedence over the answer styles.
        if (options.drop) {
            Say("request: connection dropped");
            // Headers go out, the body never comes: the client sees the connection end early.
            response.set_content_provider(64, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        const verify_service::Verdict verdict = verify_service::Verify(request.body, known, options.style);
        Say("request " + verdict.note + HeaderNote(request));
        // The type follows the style, because the not-JSON body is an HTML page.
        response.set_content(verdict.body, options.style.notJson ? "text/html" : "application/json");
    });

    // Both ways of binding end in one value, the real port or -1: a requested 8443 stays 8443 if
    // it could be bound, while 0 gives the port the system picked.
    const int port = options.port == 0 ? server.bind_to_any_port(kLoopback)
                                       : (server.bind_to_port(kLoopback, options.port) ? options.port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "verify-service: cannot listen on %s\n", kLoopback);
        return 1;
    }
    // Waits for SIGINT or SIGTERM, then makes the blocking listen call below return. It is
    // detached because without a signal it never finishes, and a join would hang if listening
    // ended by itself.
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    stopper.detach();
    if (!options.portFile.empty()) {
        // Written under another name and then renamed, so whoever waits for the port file never
        // sees it empty or half written. The unnamed stream closes at the end of its statement,
        // which puts the text in the file before the rename. The port is already bound by now.
        const std::string partial = options.portFile + ".partial";
        std::ofstream(partial) << port << "\n";
        std::rename(partial.c_str(), options.portFile.c_str());
    }
    Say(fmt::format("listening on https://{}:{}{}", kLoopback, port, kVerifyPath));
    // Blocks here until the server is stopped; a clean stop gives exit code 0, a failure to listen
    // 1.
    const bool listened = server.listen_after_bind();
    Say("stopped");
    return listened ? 0 : 1;
}
