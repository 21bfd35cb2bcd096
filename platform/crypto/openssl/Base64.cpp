/*
 * Converts between bytes and Base64 text with OpenSSL's block routines, adding strict input checks
 * and exact result lengths around them. Encoding fills one buffer chunk by chunk; decoding drops
 * white space, checks the shape, decodes, then cuts off the bytes that only stand for padding.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock is lenient (it skips surrounding blanks and does not police "="), so the
// strict shape check happens here first.
bool IsWellFormed(std::string_view text) {
    if (text.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    // At most two "=" are taken off the end; a third one, or one further in, then fails the
    // alphabet test. Empty text passes.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    return std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet);
}

}  // namespace

std::string Base64Encode(std::span<const unsigned char> bytes) {
    std::string text;
    text.resize(4 * ((bytes.size() + 2) / 3) + 1);  // EVP_EncodeBlock adds a terminating NUL
    // A multiple of three, so that only the last chunk can produce padding, and small enough for
    // its encoded length to fit an int. Each chunk overwrites the NUL left by the one before.
    const auto chunk = static_cast<std::size_t>(INT_MAX / 4 * 3);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += chunk) {
        const auto length = std::min(chunk, bytes.size() - offset);
        written +=
            static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                                                     bytes.data() + offset, static_cast<int>(length)));
    }
    // Drops the last NUL; with no input nothing was written and the text becomes empty.
    text.resize(written);
    return text;
}

std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact),
                 [](char c) { return !IsWhiteSpace(c); });
    if (!IsWellFormed(compact) || compact.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(compact.size() / 4 * 3);
    // The padding count below reads the last two characters, which empty text does not have.
    if (compact.empty()) {
        return bytes;
    }
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    const auto padding = static_cast<std::size_t>(std::count(compact.end() - 2, compact.end(), '='));
    // "QQ==" decodes to three bytes; taking off two for the padding leaves one.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace engine
