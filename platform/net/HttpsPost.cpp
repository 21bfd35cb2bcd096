/*
 * Puts a movable handle in front of the platform's transfer and keeps the process-wide list of
 * extra authority files. Start hands the request and a copy of that list to the transfer, and the
 * handle's other calls pass through to it. The list has its own mutex, held for each access.
 */
#include "platform/net/HttpsPost.h"

#include <mutex>

namespace engine {
namespace {

struct Authorities {
    std::mutex lock;
    std::vector<std::string> files;
};

Authorities& TheAuthorities() {
    static Authorities authorities;
    return authorities;
}

}  // namespace

std::string_view HttpsOutcomeName(HttpsOutcome outcome) {
    switch (outcome) {
        case HttpsOutcome::Success:
            return "Success";
        case HttpsOutcome::ConnectionError:
            return "ConnectionError";
        case HttpsOutcome::ProtocolError:
            return "ProtocolError";
        case HttpsOutcome::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn when a new one is not handled.
    return "ConnectionError";
}

HttpsPost HttpsPost::Start(HttpsPostRequest request) {
    return HttpsPost(detail::StartHttpsTransfer(std::move(request), TrustedAuthorityFiles()));
}

HttpsPost::~HttpsPost() = default;

bool HttpsPost::Done() const {
    // A post that has been moved from holds no transfer and reads as not done.
    return transfer_ && transfer_->Done();
}

// This and the other readers use the transfer unchecked, so call them only after Done() has
// returned true on this same post.
HttpsOutcome HttpsPost::Outcome() const {
    return transfer_->Result().outcome;
}

long HttpsPost::StatusCode() const {
    return transfer_->Result().status;
}

const std::string& HttpsPost::Body() const {
    return transfer_->Result().body;
}

const std::string& HttpsPost::Error() const {
    return transfer_->Result().error;
}

void HttpsPost::TrustAuthorityFile(std::string path) {
    Authorities& authorities = TheAuthorities();
    std::lock_guard guard(authorities.lock);
    authorities.files.push_back(std::move(path));
}

std::vector<std::string> HttpsPost::TrustedAuthorityFiles() {
    Authorities& authorities = TheAuthorities();
    std::lock_guard guard(authorities.lock);
    // Returns a copy made under the lock, so later additions do not reach requests already
    // started.
    return authorities.files;
}

void HttpsPost::ForgetTrustedAuthorityFilesForTests() {
    Authorities& authorities = TheAuthorities();
    std::lock_guard guard(authorities.lock);
    authorities.files.clear();
}

}  // namespace engine
