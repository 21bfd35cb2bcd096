/*
 * Sends an HTTPS POST through the browser and lets the game poll for the answer.
 * FetchHttpsTransfer starts the request in its constructor and keeps only its number, while
 * promise callbacks fill the page's entry under that number. Done asks the page and, once the
 * answer is there, copies it into result_ and stops asking. The destructor removes the entry, so
 * the number must not be used after that.
 */
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/net/HttpsPost.h"

namespace engine::detail {
namespace {

// The page's fetch() carries the request; its answer waits in the page's table of transfers
// (keyed by a number) until the game's frame asks for it. The browser checks the certificate and
// the host name against its own authorities: a page cannot add any, nor switch the checks off.
// clang-format off
EM_JS(int, watersort_fetch_start, (const char* url, const char* body, int bodyLength, const char* headersJson), {
    var table = Module.watersortFetches || (Module.watersortFetches = { next: 1, transfers: {} });
    var id = table.next++;
    var transfer = { done: false, outcome: 1, status: 0, body: "", error: "", abort: new AbortController() };
    table.transfers[id] = transfer;
    var finish = function (outcome, status, text, error) {
        // The order of these writes does not matter: JavaScript runs a callback to its end before
        // the game can poll again.
        transfer.done = true;
        transfer.outcome = outcome;
        transfer.status = status;
        transfer.body = text;
        transfer.error = error;
    };
    var headers = JSON.parse(UTF8ToString(headersJson));
    var sent = HEAPU8.slice(body, body + bodyLength);
    fetch(UTF8ToString(url), { method: "POST", body: sent, headers: headers, signal: transfer.abort.signal,
                               redirect: "follow", credentials: "omit" })
        .then(function (response) {
            // Redirects are followed, so response.url is the final address; an https request that
            // ended on http is turned into a connection error here.
            if (!response.url.startsWith("https://")) {
                finish(1, 0, "", "redirected away from https: " + response.url);
                return;
            }
            return response.text().then(function (text) {
                // fetch() resolves for error statuses too, so they are told apart by number: a 404
                // gives outcome 2, the error "HTTP/1.1 404" and the body the server sent.
                if (response.status >= 400) {
                    finish(2, response.status, text, "HTTP/1.1 " + response.status);
                } else {
                    finish(0, response.status, text, "");
                }
            }, function (error) {
                // Runs when the headers arrived but reading the body failed, so the status is
                // known and kept.
                finish(3, response.status, "", "the answer could not be read: " + error);
            });
        }, function (error) {
            // Runs when fetch() itself is rejected, which includes an abort. After an abort by
            // watersort_fetch_forget the entry has left the table, so nobody reads what is written
            // here.
            finish(1, 0, "", String(error));
        });
    return id;
});

// Gives 0 for a number the table does not hold, just as for a request still under way.
EM_JS(int, watersort_fetch_done, (int id), {
    var transfer = Module.watersortFetches.transfers[id];
    return transfer && transfer.done ? 1 : 0;
});

// The finished transfer's fields: outcome and status as numbers, body and error as new C strings.
EM_JS(void, watersort_fetch_take, (int id, int* outcome, int* status, char** body, char** error), {
    var transfer = Module.watersortFetches.transfers[id];
    var copy = function (text) {
        // lengthBytesUTF8 leaves out the closing zero, hence the + 1: "é" is two bytes long and
        // needs three. The caller owns the buffer and must free it, which TakeText does.
        var size = lengthBytesUTF8(text) + 1;
        var at = _malloc(size);
        stringToUTF8(text, at, size);
        return at;
    };
    HEAP32[outcome >> 2] = transfer.outcome;
    HEAP32[status >> 2] = transfer.status;
    HEAP32[body >> 2] = copy(transfer.body);
    HEAP32[error >> 2] = copy(transfer.error);
});

// Aborts only a request that is still running, then drops the entry in either case, so finished
// answers do not pile up in the page.
EM_JS(void, watersort_fetch_forget, (int id), {
    var transfer = Module.watersortFetches.transfers[id];
    if (transfer && !transfer.done) {
        transfer.abort.abort();
    }
    delete Module.watersortFetches.transfers[id];
});
// clang-format on

// The numbers the page's side uses for the outcomes.
HttpsOutcome OutcomeOf(int code) {
    // Code 1 has no case of its own: it ends in the default, together with any number not listed.
    switch (code) {
        case 0:
            return HttpsOutcome::Success;
        case 2:
            return HttpsOutcome::ProtocolError;
        case 3:
            return HttpsOutcome::DataProcessingError;
        default:
            return HttpsOutcome::ConnectionError;
    }
}

std::string HeadersJson(const HttpsPostRequest& request) {
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : request.headers) {
        // A JSON object holds a name once, so a header given twice would keep its last value.
        headers[name] = value;
    }
    return headers.dump();
}

// Takes ownership of a buffer made by the page's _malloc, which is why std::free releases it. The
// owner frees it even if building the string throws; null gives an empty string.
std::string TakeText(char* text) {
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

class FetchHttpsTransfer final : public HttpsTransfer {
public:
    explicit FetchHttpsTransfer(const HttpsPostRequest& request) {
        // A refused address is finished at once: id_ stays 0, the page is never called and Done is
        // true from the start.
        if (!request.url.starts_with("https://")) {
            done_ = true;
            result_.outcome = HttpsOutcome::ConnectionError;
            result_.error = "only https:// addresses are fetched: " + request.url;
            return;
        }
        const std::string headers = HeadersJson(request);
        // The page copies the body and decodes both strings before this call returns, so the
        // request and the local headers may die afterwards. The body goes with its length because
        // it may contain zero bytes.
        id_ = watersort_fetch_start(request.url.c_str(), request.body.data(),
                                    static_cast<int>(request.body.size()), headers.c_str());
    }

    ~FetchHttpsTransfer() override {
        // The page numbers requests from 1, so 0 means that none was started.
        if (id_ != 0) {
            watersort_fetch_forget(id_);
        }
    }

    // Const for its callers, yet this is the call that fetches the answer, which is why done_ and
    // result_ are mutable. Result() keeps its default values until this has returned true.
    bool Done() const override {
        if (!done_ && id_ != 0 && watersort_fetch_done(id_)) {
            Take();
        }
        return done_;
    }

    const HttpsResult& Result() const override { return result_; }

private:
    void Take() const {
        int outcome = 1;
        int status = 0;
        char* body = nullptr;
        char* error = nullptr;
        watersort_fetch_take(id_, &outcome, &status, &body, &error);
        result_.outcome = OutcomeOf(outcome);
        result_.status = status;
        result_.body = TakeText(body);
        result_.error = TakeText(error);
        done_ = true;
    }

    int id_ = 0;
    mutable bool done_ = false;
    mutable HttpsResult result_;
};

}  // namespace

std::unique_ptr<HttpsTransfer> StartHttpsTransfer(HttpsPostRequest request, std::vector<std::string>) {
    return std::make_unique<FetchHttpsTransfer>(request);
}

}  // namespace engine::detail
