#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/net/HttpsPost.h"

namespace engine::detail {
namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// libcurl's global set-up is not thread-safe: it runs once, on the thread that starts the first
// request (the main thread), before any worker exists.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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
    CurlHttpsTransfer(HttpsPostRequest request, std::vector<std::string> extraAuthorities)
        : request_(std::move(request)), extraAuthorities_(std::move(extraAuthorities)) {
        worker_ = std::thread([this] {
            Perform();
            done_.store(true, std::memory_order_release);
        });
    }

    ~CurlHttpsTransfer() override {
        cancelled_.store(true, std::memory_order_relaxed);
        worker_.join();
    }

    bool Done() const override { return done_.load(std::memory_order_acquire); }
    const HttpsResult& Result() const override { return result_; }

private:
    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* self) {
        static_cast<CurlHttpsTransfer*>(self)->result_.body.append(data, size * count);
        return size * count;
    }

    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<CurlHttpsTransfer*>(self)->cancelled_.load(std::memory_order_relaxed) ? 1 : 0;
    }

    // Adds the extra authorities to the store libcurl has already filled with the system's.
    static CURLcode TrustExtraAuthorities(CURL*, void* sslContext, void* self) {
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
        for (const std::string& file : static_cast<CurlHttpsTransfer*>(self)->extraAuthorities_) {
            if (X509_STORE_load_file(store, file.c_str()) != 1) {
                return CURLE_SSL_CACERT_BADFILE;
            }
        }
        return CURLE_OK;
    }

    void Perform() {
        EasyHandle easy(curl_easy_init());
        if (!easy) {
            Fail(HttpsOutcome::DataProcessingError, "the HTTPS client could not be set up");
            return;
        }
        HeaderList headers;
        for (const auto& [name, value] : request_.headers) {
            curl_slist* grown = curl_slist_append(headers.get(), (name + ": " + value).c_str());
            if (!grown) {
                Fail(HttpsOutcome::DataProcessingError, "the request headers could not be set up");
                return;
            }
            (void)headers.release();
            headers.reset(grown);
        }
        char errorText[CURL_ERROR_SIZE] = {};
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlHttpsTransfer::Collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CurlHttpsTransfer::Progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // The peer's certificate chain and its host name are always checked.
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!extraAuthorities_.empty()) {
            curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &CurlHttpsTransfer::TrustExtraAuthorities);
            curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this);
        }

        const CURLcode code = curl_easy_perform(handle);
        if (code != CURLE_OK) {
            result_.body.clear();
            Fail(OutcomeOf(code), errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
            return;
        }
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result_.status);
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

    const HttpsPostRequest request_;
    const std::vector<std::string> extraAuthorities_;
    HttpsResult result_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::thread worker_;  // last: started once everything it uses exists
};

}  // namespace

std::unique_ptr<HttpsTransfer> StartHttpsTransfer(HttpsPostRequest request,
                                                  std::vector<std::string> extraAuthorities) {
    InitCurlOnce();
    return std::make_unique<CurlHttpsTransfer>(std::move(request), std::move(extraAuthorities));
}

}  // namespace engine::detail
