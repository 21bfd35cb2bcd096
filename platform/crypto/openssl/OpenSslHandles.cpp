#include "platform/crypto/openssl/OpenSslHandles.h"

#include <openssl/crypto.h>

#include <mutex>
#include <new>

namespace engine {
namespace {

// The save file's cipher needs nothing from the system's OpenSSL configuration, and reading it
// loads modules and tables that stay resident for the run (about 0.6 MiB). A TLS library that
// starts later in the run still reads the configuration for itself.
void StartWithoutSystemConfiguration() {
    static std::once_flag started;
    std::call_once(started, [] { OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr); });
}

}  // namespace

CipherContext MakeCipherContext() {
    StartWithoutSystemConfiguration();
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw std::bad_alloc();
    }
    return context;
}

}  // namespace engine
