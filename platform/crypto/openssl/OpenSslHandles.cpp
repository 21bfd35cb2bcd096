/*
 * Makes an owned OpenSSL cipher context, turning a null result into an exception.
 */
#include "platform/crypto/openssl/OpenSslHandles.h"

#include <new>

namespace engine {

CipherContext MakeCipherContext() {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw std::bad_alloc();
    }
    return context;
}

}  // namespace engine
