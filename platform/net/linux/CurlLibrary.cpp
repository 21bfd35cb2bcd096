/*
 * Opens libcurl with dlopen and fills a table of function pointers from it. Open gives back an
 * object that holds either a handle with a full table, or neither of them and an error text.
 * Shared keeps one such object for the whole process and runs curl's global set-up on it before
 * handing it out. A failure is stored rather than thrown, and LogFailureOnce reports it later.
 */
#include "platform/net/linux/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/base/Log.h"

namespace engine::detail {
namespace {

constexpr const char* kSharedCurlFile = "libcurl.so.4";

template <typename Function>
bool Resolve(void* handle, const char* name, Function& into, std::string& error) {
    // Clears any older error, so that the text read after a null dlsym belongs to this lookup.
    // dlsym may also find a symbol whose value is null, and then there is no text to read.
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? std::string(why) : std::string(name) + ": symbol is null";
        return false;
    }
    into = reinterpret_cast<Function>(symbol);
    return true;
}

// Stops at the first symbol that fails, so the error names that one; pointers set before it stay
// in the table until Open clears them. The last two belong to OpenSSL and are found through
// libcurl's handle because dlsym also searches the libraries it depends on.
bool ResolveAll(void* handle, CurlFunctions& functions, std::string& error) {
    return Resolve(handle, "curl_global_init", functions.globalInit, error) &&
           Resolve(handle, "curl_easy_init", functions.easyInit, error) &&
           Resolve(handle, "curl_easy_cleanup", functions.easyCleanup, error) &&
           Resolve(handle, "curl_easy_setopt", functions.easySetopt, error) &&
           Resolve(handle, "curl_easy_perform", functions.easyPerform, error) &&
           Resolve(handle, "curl_easy_getinfo", functions.easyGetinfo, error) &&
           Resolve(handle, "curl_easy_strerror", functions.easyStrerror, error) &&
           Resolve(handle, "curl_slist_append", functions.slistAppend, error) &&
           Resolve(handle, "curl_slist_free_all", functions.slistFreeAll, error) &&
           Resolve(handle, "SSL_CTX_get_cert_store", functions.sslCtxGetCertStore, error) &&
           Resolve(handle, "X509_STORE_load_file", functions.x509StoreLoadFile, error);
}

}  // namespace

void CurlLibrary::Closer::operator()(void* handle) const {
    dlclose(handle);
}

// Written by hand because an atomic cannot be moved. Emptying the other table keeps the rule that
// an object without a handle has no functions.
CurlLibrary::CurlLibrary(CurlLibrary&& other) noexcept
    : handle_(std::move(other.handle_)),
      functions_(other.functions_),
      error_(std::move(other.error_)),
      failureLogged_(other.failureLogged_.load()) {
    other.functions_ = {};
}

CurlLibrary CurlLibrary::Open(const std::string& fileName, bool keepMapped) {
    CurlLibrary library;
    dlerror();
    // RTLD_NOW makes an unresolved function fail here instead of at its first call. The handle
    // stays local until everything is resolved, so an early return closes it.
    std::unique_ptr<void, Closer> handle(
        dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL | (keepMapped ? RTLD_NODELETE : 0)));
    if (!handle) {
        const char* why = dlerror();
        library.error_ =
            "the HTTPS client library could not be loaded: " + (why != nullptr ? std::string(why) : fileName);
        return library;
    }
    std::string why;
    if (!ResolveAll(handle.get(), library.functions_, why)) {
        library.functions_ = {};
        library.error_ = "the HTTPS client library " + fileName + " lacks a function: " + why;
        return library;
    }
    library.handle_ = std::move(handle);
    return library;
}

const CurlLibrary& CurlLibrary::Shared() {
    // A function-local static is initialised once even when worker threads race to it. libcurl's
    // global set-up runs here too, before any transfer of this process uses the library.
    static const CurlLibrary shared = [] {
        CurlLibrary library = Open(kSharedCurlFile, /*keepMapped=*/true);
        if (library.Loaded()) {
            const CURLcode code = library.functions_.globalInit(CURL_GLOBAL_DEFAULT);
            if (code != CURLE_OK) {
                // The message has to be fetched before the next two lines, since easyStrerror is
                // itself code in the library being closed.
                library.error_ = std::string("the HTTPS client library could not be set up: ") +
                                 library.functions_.easyStrerror(code);
                library.functions_ = {};
                library.handle_.reset();
            }
        }
        return library;
    }();
    return shared;
}

void CurlLibrary::LogFailureOnce() const {
    // exchange returns the old value, so of several calls only the first sees false and logs.
    if (!Loaded() && !failureLogged_.exchange(true)) {
        Log::Error(error_);
    }
}

}  // namespace engine::detail
