#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a finished request ended, in the terms the game's code reacts to.
enum class HttpsOutcome : std::uint8_t {
    Success,              // an answer with an HTTP status below 400; its body is in Body()
    ConnectionError,      // no answer: host not found, refused, dropped, or the peer not trusted
    ProtocolError,        // the server answered with an HTTP error status
    DataProcessingError,  // the answer could not be taken in
};

std::string_view HttpsOutcomeName(HttpsOutcome outcome);

struct HttpsPostRequest {
    std::string url;   // https:// only; anything else fails as a connection error
    std::string body;  // sent as it stands
    std::vector<std::pair<std::string, std::string>> headers;
};

namespace detail {
struct HttpsResult {
    HttpsOutcome outcome = HttpsOutcome::ConnectionError;
    long status = 0;
    std::string body;
    std::string error;
};

// One request in flight on the platform's transport. Done() turns true once, after the result
// is complete; from then on Result() may be read. Destroying it cancels the request.
class HttpsTransfer {
public:
    virtual ~HttpsTransfer() = default;
    virtual bool Done() const = 0;
    virtual const HttpsResult& Result() const = 0;
};

// Realised in the platform's folder.
std::unique_ptr<HttpsTransfer> StartHttpsTransfer(HttpsPostRequest request,
                                                  std::vector<std::string> extraAuthorities);
}  // namespace detail

// An HTTPS POST that runs in the background while the frames go on:
//
//     auto post = engine::HttpsPost::Start({url, body, {{"Accept", "application/json"}}});
//     co_await engine::WaitUntil([&post] { return post.Done(); });
//     if (post.Outcome() == engine::HttpsOutcome::Success) { use(post.Body()); }
//
// The server's certificate and host name are always checked against the system's certificate
// authorities and those added with TrustAuthorityFile; there is no way to switch that off.
// Start, Done and the readers belong to the main thread. No time-out is set; destroying a post
// that is still running cancels it.
class HttpsPost {
public:
    static HttpsPost Start(HttpsPostRequest request);

    HttpsPost(HttpsPost&&) noexcept = default;
    HttpsPost& operator=(HttpsPost&&) noexcept = default;
    ~HttpsPost();

    bool Done() const;
    // The readers answer for a finished post only.
    HttpsOutcome Outcome() const;
    long StatusCode() const;
    const std::string& Body() const;
    // Why it failed, for the log; empty on success.
    const std::string& Error() const;

    // Also trust the certificate authorities in this PEM file (a test service's own), for the
    // requests started from now on.
    static void TrustAuthorityFile(std::string path);
    static std::vector<std::string> TrustedAuthorityFiles();
    static void ForgetTrustedAuthorityFilesForTests();

private:
    explicit HttpsPost(std::unique_ptr<detail::HttpsTransfer> transfer) : transfer_(std::move(transfer)) {}

    std::unique_ptr<detail::HttpsTransfer> transfer_;
};

}  // namespace engine
