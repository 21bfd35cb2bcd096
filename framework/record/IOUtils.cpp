/*
 * Supplies the steps that the header's templates chain together: an object is serialised,
 * encrypted and written, and a file is read, decrypted and parsed. The existence checks use the
 * error_code overloads, so a filesystem error comes back as false instead of an exception.
 */
#include "framework/record/IOUtils.h"

#include <memory>

#include "framework/record/SaveKey.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"

namespace corvane {
namespace {

// One cipher for the run, made on first use; remade only if the key in effect changes (tests
// that switch the environment's key).
engine::Aes256Ecb& Cipher() {
    static std::string keyText;
    static std::unique_ptr<engine::Aes256Ecb> cipher;
    std::string current = SaveKey::Current();
    if (!cipher || current != keyText) {
        // The cipher is built before the key text is moved. If building it throws, keyText still
        // describes the cipher that is in place.
        cipher = std::make_unique<engine::Aes256Ecb>(SaveKey::Bytes(current));
        keyText = std::move(current);
    }
    return *cipher;
}

// A view without a copy; the text must outlive the span.
std::span<const unsigned char> BytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

bool IOUtils::CreateDirectory(const std::filesystem::path& dirName) {
    std::error_code error;
    std::filesystem::create_directories(dirName, error);
    // create_directories returns false for a directory that already exists, so its result is
    // ignored and the end state is checked instead.
    return IsDirectoryExists(dirName);
}

bool IOUtils::IsFileExists(const std::filesystem::path& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}

bool IOUtils::IsDirectoryExists(const std::filesystem::path& fileName) {
    std::error_code error;
    return std::filesystem::is_directory(fileName, error);
}

engine::FileWriteResult IOUtils::SaveData(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path backup = path;
    // Appends to the full name, so "a.json" gives "a.json.bak"; replace_extension would drop
    // ".json".
    backup += ".bak";
    return engine::WriteFileAtomically(path, text, backup);
}

std::optional<std::string> IOUtils::ReadData(const std::filesystem::path& path) {
    return engine::ReadWholeFile(path);
}

std::string IOUtils::SerializeObject(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string IOUtils::RijndaelEncrypt(std::string_view text) {
    return engine::Base64Encode(Cipher().Encrypt(BytesOf(text)));
}

std::optional<std::string> IOUtils::RijndaelDecrypt(std::string_view text) {
    auto encrypted = engine::Base64Decode(text);
    if (!encrypted) {
        return std::nullopt;
    }
    auto plain = Cipher().Decrypt(*encrypted);
    if (!plain) {
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace corvane
