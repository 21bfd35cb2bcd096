#include "platform/crypto/Aes256Ecb.h"

#include "platform/base/BackgroundWork.h"
#include "platform/crypto/openssl/OpenSslHandles.h"

#include <openssl/crypto.h>

#include <climits>
#include <stdexcept>

namespace engine {
namespace {

constexpr int BlockSize = 16;

void Require(int ok, const char* what) {
    if (ok != 1) {
        throw std::runtime_error(what);
    }
}

}  // namespace

struct Aes256Ecb::Contexts {
    CipherContext encryptor = MakeCipherContext();
    CipherContext decryptor = MakeCipherContext();
};

std::future<void> Aes256Ecb::PrepareInBackground() {
    return StartBackgroundWork([] {
        // The library's tables live until the process ends, and the system takes them back then
        // faster than the library's own clean-up at exit would free them one by one.
        OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG | OPENSSL_INIT_NO_ATEXIT, nullptr);
        // Fetching the cipher starts the library and its default provider; OpenSSL's own
        // run-once locks make another thread's first use wait for this rather than repeat it.
        EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr));
    });
}

Aes256Ecb::Aes256Ecb(const Key& key) : contexts_(std::make_unique<Contexts>()) {
    Require(EVP_EncryptInit_ex(contexts_->encryptor.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr),
            "AES encryptor set-up failed");
    Require(EVP_DecryptInit_ex(contexts_->decryptor.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr),
            "AES decryptor set-up failed");
}

Aes256Ecb::~Aes256Ecb() = default;

std::vector<unsigned char> Aes256Ecb::Encrypt(std::span<const unsigned char> plain) {
    if (plain.size() > static_cast<std::size_t>(INT_MAX - BlockSize)) {
        throw std::length_error("AES input too long");
    }
    // Cipher and key stay set from the constructor; this only restarts the message.
    Require(EVP_EncryptInit_ex(contexts_->encryptor.get(), nullptr, nullptr, nullptr, nullptr),
            "AES restart failed");
    std::vector<unsigned char> encrypted(plain.size() + BlockSize);
    int length = 0;
    Require(EVP_EncryptUpdate(contexts_->encryptor.get(), encrypted.data(), &length, plain.data(),
                              static_cast<int>(plain.size())),
            "AES encryption failed");
    int tail = 0;
    Require(EVP_EncryptFinal_ex(contexts_->encryptor.get(), encrypted.data() + length, &tail),
            "AES encryption failed");
    encrypted.resize(static_cast<std::size_t>(length + tail));
    return encrypted;
}

std::optional<std::vector<unsigned char>> Aes256Ecb::Decrypt(std::span<const unsigned char> encrypted) {
    if (encrypted.empty() || encrypted.size() % BlockSize != 0 ||
        encrypted.size() > static_cast<std::size_t>(INT_MAX - BlockSize)) {
        return std::nullopt;
    }
    if (EVP_DecryptInit_ex(contexts_->decryptor.get(), nullptr, nullptr, nullptr, nullptr) != 1) {
        return std::nullopt;
    }
    std::vector<unsigned char> plain(encrypted.size() + BlockSize);
    int length = 0;
    if (EVP_DecryptUpdate(contexts_->decryptor.get(), plain.data(), &length, encrypted.data(),
                          static_cast<int>(encrypted.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    if (EVP_DecryptFinal_ex(contexts_->decryptor.get(), plain.data() + length, &tail) != 1) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(length + tail));
    return plain;
}

}  // namespace engine
