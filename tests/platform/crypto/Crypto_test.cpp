/*
 * Checks Base64 and AES-256-ECB with known vectors, round trips and malformed input. Small helpers
 * turn text and hex literals into bytes and keys. Both decoders give a result that tests false
 * when they refuse their input, which differs from a valid but empty message.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"

namespace engine {
namespace {

std::vector<unsigned char> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Reads two digits per byte, so "8ea2" gives 0x8e and 0xa2. An odd last digit is dropped, and
// std::stoi throws on a pair that does not start with a number.
std::vector<unsigned char> FromHex(std::string_view hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Bytes beyond a short input stay zero. The input must not be longer than the key, because the
// copy is bounded by the input alone.
Aes256Ecb::Key KeyFromHex(std::string_view hex) {
    Aes256Ecb::Key key{};
    const auto bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // Lengths 0 to 6 cover each padding case twice or more. The last entry has bytes above 127 and
    // reaches "/", the alphabet's final character.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64, IgnoresLineBreaksAndRejectsAnythingElseOutsideTheAlphabet) {
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\n"), Bytes("foobar"));
    // These cover a missing character, foreign characters, too little or too much padding, padding
    // before data and data after padding.
    for (std::string_view bad : {"Zm9", "Zm9v!", "Zg=", "Z===", "Zm=v", "====", "Zm9v-_==", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    }
}

// First in the program to use the cipher, so that the set-up really runs beside it.
TEST(Aes256Ecb, ACipherMadeWhileTheSetUpRunsElsewhereIsCorrect) {
    std::future<void> preparation = Aes256Ecb::PrepareInBackground();
    // Made without waiting for the future, so construction and encryption may overlap with the
    // set-up.
    Aes256Ecb cipher(KeyFromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    const auto encrypted = cipher.Encrypt(FromHex("00112233445566778899aabbccddeeff"));
    // Waits for the background work to finish and passes on an exception it may have thrown.
    preparation.get();
    ASSERT_EQ(encrypted.size(), 32u);
    EXPECT_EQ(std::vector<unsigned char>(encrypted.begin(), encrypted.begin() + 16),
              FromHex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(cipher.Decrypt(encrypted), FromHex("00112233445566778899aabbccddeeff"));
}

TEST(Aes256Ecb, MatchesTheFips197VectorAndPadsAWholeBlock) {
    Aes256Ecb cipher(KeyFromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    const auto plain = FromHex("00112233445566778899aabbccddeeff");
    const auto encrypted = cipher.Encrypt(plain);
    ASSERT_EQ(encrypted.size(), 32u);  // PKCS#7 adds a full block to a whole-block message
    EXPECT_EQ(std::vector<unsigned char>(encrypted.begin(), encrypted.begin() + 16),
              FromHex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(cipher.Encrypt(plain), encrypted);  // the reused context starts each message afresh
    EXPECT_EQ(cipher.Decrypt(encrypted), plain);
}

TEST(Aes256Ecb, RefusesTruncatedOrForeignCipherTextAndKeepsWorking) {
    Aes256Ecb cipher(KeyFromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    // Differs from the first key in its first byte alone.
    Aes256Ecb other(KeyFromHex("ff0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    const auto message = Bytes(R"({"CoinCount":12})");
    auto encrypted = cipher.Encrypt(message);
    EXPECT_FALSE(other.Decrypt(encrypted));
    // The 16-byte message encrypts to 32 bytes; 31 is not a whole number of blocks.
    EXPECT_FALSE(cipher.Decrypt(std::vector<unsigned char>(encrypted.begin(), encrypted.end() - 1)));
    // Even an empty message encrypts to one block of padding, so empty cipher text is never a
    // valid result.
    EXPECT_FALSE(cipher.Decrypt({}));
    EXPECT_EQ(cipher.Decrypt(encrypted), message);
    // Lengths on both sides of the 16-byte block: 15 pads to 16, while 16 and 17 both pad to 32.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        const std::vector<unsigned char> plain(length, 'x');
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(plain)), plain) << length;
    }
}

}  // namespace
}  // namespace engine
