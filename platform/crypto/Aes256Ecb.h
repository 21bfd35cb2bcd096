#pragma once

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// AES-256 in ECB mode with PKCS#7 padding, no initialisation vector. The two contexts are made
// once and reused for every message, so a save costs no OpenSSL set-up.
class Aes256Ecb {
public:
    static constexpr std::size_t KeySize = 32;
    using Key = std::array<unsigned char, KeySize>;

    // Starts the cipher library's one-time set-up (its configuration and the AES implementation:
    // a few milliseconds) on another thread where the device has one, so that the first save read
    // or written waits for what is left of it at most. A cipher made meanwhile is correct either
    // way. The result finishes the set-up when waited for; keep it until then (its destruction
    // waits for the other thread), and wait before the program ends.
    [[nodiscard]] static std::future<void> PrepareInBackground();

    explicit Aes256Ecb(const Key& key);
    ~Aes256Ecb();
    Aes256Ecb(const Aes256Ecb&) = delete;
    Aes256Ecb& operator=(const Aes256Ecb&) = delete;

    std::vector<unsigned char> Encrypt(std::span<const unsigned char> plain);
    // Nothing when the length is not whole blocks or the padding is wrong (usually: another key).
    std::optional<std::vector<unsigned char>> Decrypt(std::span<const unsigned char> encrypted);

private:
    struct Contexts;  // the cipher library's, for encrypting and for decrypting
    std::unique_ptr<Contexts> contexts_;
};

}  // namespace engine
