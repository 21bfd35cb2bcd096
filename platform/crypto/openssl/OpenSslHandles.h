#pragma once

#include <openssl/evp.h>

#include <memory>

namespace engine {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// A new cipher context; throws std::bad_alloc when OpenSSL cannot make one.
CipherContext MakeCipherContext();

}  // namespace engine
