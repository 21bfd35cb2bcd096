#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/crypto/OpenSslHandles.h"

namespace engine {

// AES-256 in ECB mode with PKCS#7 padding, no initialisation vector. The two contexts are made
// once and reused for every message, so a save costs no OpenSSL set-up.
class Aes256Ecb {
public:
    static constexpr std::size_t KeySize = 32;
    using Key = std::array<unsigned char, KeySize>;

    explicit Aes256Ecb(const Key& key);

    std::vector<unsigned char> Encrypt(std::span<const unsigned char> plain);
    // Nothing when the length is not whole blocks or the padding is wrong (usually: another key).
    std::optional<std::vector<unsigned char>> Decrypt(std::span<const unsigned char> encrypted);

private:
    CipherContext encryptor_;
    CipherContext decryptor_;
};

}  // namespace engine
