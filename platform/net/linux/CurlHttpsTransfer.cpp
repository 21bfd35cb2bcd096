/*
 * Runs each HTTPS POST through libcurl on a worker thread of its own. The constructor starts the
 * worker, which obtains the library, performs the request, fills in result_ and finally sets
 * done_; the owner polls Done() and reads Result() only after it turns true. That flag is what
 * hands the result from one thread to the other, so nothing may write to result_ after it is set.
 * In the other direction only cancelled_ is passed, which libcurl's progress callback turns into
 * an abort.
 */
#include "platform/net/linux/CurlHttpsTransfer.h"

#include <atomic>
#include <thread>

namespace engine::detail {
namespace {

// libcurl's functions are reached through a table of pointers obtained at run time, so the
// deleters carry the pointer they need instead of naming the function.
struct EasyDeleter {
    decltype(&curl_easy_cleanup) cleanup;
    void operator()(CURL* easy) const { cleanup(easy); }
};
struct HeaderListDeleter {
    decltype(&curl_slist_free_all) freeAll;
    void operator()(curl_slist* list) const { freeAll(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// Called for failures only. Trouble with taking in the answer counts as a processing error; the
// rest, such as an unresolved host or a rejected certificate, reads as a connection error.
HttpsOutcome OutcomeOf(CURLcode code) {
    switch (code) {
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_OUT_OF_MEMORY:
            return HttpsOutcome::DataProcessingError;
        default:
            return HttpsOutcome::ConnectionError;
    }
}

class CurlHttpsTransfer final : public HttpsTransfer {
public:
    CurlHttpsTransfer(HttpsPostRequest request, std::vector<std::string> extraAuthorities,
                      CurlLibrarySource librarySource)
        : request_(std::move(request)), extraAuthorities_(std::move(extraAuthorities)) {
        // The worker holds a plain pointer to this object, so the object must stay at its address
        // until the destructor has joined the thread.
        worker_ = std::thread([this, librarySource] {
            // Opened here rather than by the caller so the main thread never waits for the load.
            library_ = &librarySource();
            if (library_->Loaded()) {
                Perform(library_->Functions());
            } else {
                Fail(HttpsOutcome::ConnectionError, library_->Error());
            }
            // The release store pairs with the acquire load in Done(): whoever sees true also sees
            // the finished result_ and library_. It has to remain the worker's last step.
            done_.store(true, std::memory_order_release);
        });
    }

    ~CurlHttpsTransfer() override {
        // The flag must be set before the join, or destruction would wait for the whole request.
        // Even so the join blocks until the worker has left libcurl, and a load of the library
        // under way is waited for as well.
        cancelled_.store(true, std::memory_order_relaxed);
        worker_.join();
    }

    bool Done() const override {
        if (!done_.load(std::memory_order_acquire)) {
            return false;
        }
        // Comes after the check because library_ may still be null, or being written by the
        // worker, until done_ is set. It runs on the polling thread, not on the worker.
        library_->LogFailureOnce();
        return true;
    }
    const HttpsResult& Result() const override { return result_; }

private:
    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* self) {
        // libcurl calls this once per piece of the body, so the pieces are appended. Returning
        // anything but the number of bytes offered would make it fail the transfer with
        // CURLE_WRITE_ERROR.
        static_cast<CurlHttpsTransfer*>(self)->result_.body.append(data, size * count);
        return size * count;
    }

    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // A value other than zero makes libcurl abort the request. Relaxed order is enough, as no
        // other data travels with the flag.
        return static_cast<CurlHttpsTransfer*>(self)->cancelled_.load(std::memory_order_relaxed) ? 1 : 0;
    }

    // Adds the extra authorities to the store libcurl has already filled with the system's.
    static CURLcode TrustExtraAuthorities(CURL*, void* sslContext, void* self) {
        const auto* transfer = static_cast<CurlHttpsTransfer*>(self);
        const CurlFunctions& curl = transfer->library_->Functions();
        X509_STORE* store = curl.sslCtxGetCertStore(static_cast<SSL_CTX*>(sslContext));
        for (const std::string& file : transfer->extraAuthorities_) {
            if (curl.x509StoreLoadFile(store, file.c_str()) != 1) {
                // One file that cannot be loaded fails the whole request, which then ends as a
                // ConnectionError instead of going on without that authority.
                return CURLE_SSL_CACERT_BADFILE;
            }
        }
        return CURLE_OK;
    }

    void Perform(const CurlFunctions& curl) {
        EasyHandle easy(curl.easyInit(), EasyDeleter{curl.easyCleanup});
        if (!easy) {
            Fail(HttpsOutcome::DataProcessingError, "the HTTPS client could not be set up");
            return;
        }
        HeaderList headers(nullptr, HeaderListDeleter{curl.slistFreeAll});
        for (const auto& [name, value] : request_.headers) {
            // On failure the append returns null and leaves the old list alone, so headers still
            // owns it and frees it. On success the result is the head of the same list, so
            // ownership is released before the reset; otherwise reset would free the list just
            // extended.
            curl_slist* grown = curl.slistAppend(headers.get(), (name + ": " + value).c_str());
            if (!grown) {
                Fail(HttpsOutcome::DataProcessingError, "the request headers could not be set up");
                return;
            }
            (void)headers.release();
            headers.reset(grown);
        }
        char errorText[CURL_ERROR_SIZE] = {};
        CURL* handle = easy.get();
        curl.easySetopt(handle, CURLOPT_URL, request_.url.c_str());
        curl.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        curl.easySetopt(handle, CURLOPT_POST, 1L);
        // libcurl does not copy the body given this way; it reads from request_, which outlives
        // the worker. The explicit size lets a body contain zero bytes.
        curl.easySetopt(handle, CURLOPT_POSTFIELDS, request_.body.data());
        curl.easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl.easySetopt(handle, CURLOPT_HTTPHEADER, headers.get());
        curl.easySetopt(handle, CURLOPT_WRITEFUNCTION, &CurlHttpsTransfer::Collect);
        curl.easySetopt(handle, CURLOPT_WRITEDATA, this);
        // Progress callbacks are off by default, and without them Progress would not run and a
        // cancel would go unnoticed.
        curl.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, &CurlHttpsTransfer::Progress);
        curl.easySetopt(handle, CURLOPT_XFERINFODATA, this);
        curl.easySetopt(handle, CURLOPT_ERRORBUFFER, errorText);
        // Keeps libcurl from using signals, which affect the whole process and do not suit a
        // worker thread.
        curl.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
        // The peer's certificate chain and its host name are always checked.
        curl.easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!extraAuthorities_.empty()) {
            curl.easySetopt(handle, CURLOPT_SSL_CTX_FUNCTION, &CurlHttpsTransfer::TrustExtraAuthorities);
            curl.easySetopt(handle, CURLOPT_SSL_CTX_DATA, this);
        }

        const CURLcode code = curl.easyPerform(handle);
        if (code != CURLE_OK) {
            // Drops the part of the body that arrived before the failure. The status stays 0, as
            // it is read only after a completed transfer.
            result_.body.clear();
            Fail(OutcomeOf(code), errorText[0] != '\0' ? errorText : curl.easyStrerror(code));
            return;
        }
        curl.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &result_.status);
        // The body of an error answer is kept for the caller. Redirects are not followed, so a 302
        // ends as Success with status 302.
        if (result_.status >= 400) {
            result_.outcome = HttpsOutcome::ProtocolError;
            result_.error = "HTTP/1.1 " + std::to_string(result_.status);
            return;
        }
        result_.outcome = HttpsOutcome::Success;
    }

    void Fail(HttpsOutcome outcome, std::string why) {
        result_.outcome = outcome;
        result_.error = std::move(why);
    }

    // The request and the authorities are const, so the worker can read them without a lock.
    const HttpsPostRequest request_;
    const std::vector<std::string> extraAuthorities_;
    const CurlLibrary* library_ = nullptr;  // set by the worker before Done() turns true
    HttpsResult result_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::thread worker_;  // last: started once everything it uses exists
};

}  // namespace

// Takes the source of the library as a parameter, so a caller can supply another than the shared
// one. The library it returns must outlive the transfer, which keeps a pointer to it.
std::unique_ptr<HttpsTransfer> StartCurlHttpsTransfer(HttpsPostRequest request,
                                                      std::vector<std::string> extraAuthorities,
                                                      CurlLibrarySource library) {
    return std::make_unique<CurlHttpsTransfer>(std::move(request), std::move(extraAuthorities), library);
}

std::unique_ptr<HttpsTransfer> StartHttpsTransfer(HttpsPostRequest request,
                                                  std::vector<std::string> extraAuthorities) {
    return StartCurlHttpsTransfer(std::move(request), std::move(extraAuthorities), &CurlLibrary::Shared);
}

}  // namespace engine::detail
