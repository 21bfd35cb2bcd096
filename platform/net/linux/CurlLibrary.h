#pragma once

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <atomic>
#include <memory>
#include <string>

namespace engine::detail {

// The functions of libcurl the transport calls, and the two OpenSSL calls its certificate-store
// callback makes (libcurl's own libssl provides them once libcurl is loaded).
struct CurlFunctions {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&SSL_CTX_get_cert_store) sslCtxGetCertStore = nullptr;
    decltype(&X509_STORE_load_file) x509StoreLoadFile = nullptr;
};

// libcurl opened at run time, so that a run which never makes a request does not load and
// relocate its large tree of dependencies. Either every function is resolved (Loaded()) or none
// is, and Error() says which file or symbol was missing.
class CurlLibrary {
public:
    // Opens the library by file name and resolves every function in CurlFunctions.
    // keepMapped leaves the code in memory after the handle closes (for the process-wide one,
    // whose users may still be finishing when static objects are destroyed at exit).
    static CurlLibrary Open(const std::string& fileName, bool keepMapped = false);

    // The process's libcurl ("libcurl.so.4"), opened and globally initialised by the first caller,
    // whichever thread that is; later callers wait for it and share the result.
    static const CurlLibrary& Shared();

    bool Loaded() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }
    const CurlFunctions& Functions() const { return functions_; }

    // Writes Error() to the log the first time it is called. Main thread only (as the log is).
    void LogFailureOnce() const;

    CurlLibrary(CurlLibrary&& other) noexcept;
    CurlLibrary& operator=(CurlLibrary&&) = delete;
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    ~CurlLibrary() = default;

private:
    CurlLibrary() = default;

    struct Closer {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Closer> handle_;
    CurlFunctions functions_;
    std::string error_;
    mutable std::atomic<bool> failureLogged_{false};
};

}  // namespace engine::detail
