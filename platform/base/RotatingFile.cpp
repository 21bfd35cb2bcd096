/*
 * Tracks the file's length in size_, starting from what is on disk, and rotates before a write
 * that would pass the limit.
 */
#include "platform/base/RotatingFile.h"

#include <system_error>
#include <utility>

namespace engine {

std::filesystem::path RotatingFile::OlderPath(const std::filesystem::path& path) {
    std::filesystem::path older = path;
    older += ".1";
    return older;
}

RotatingFile::RotatingFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    std::error_code error;
    const std::uintmax_t existing = std::filesystem::file_size(path_, error);
    // A file that does not exist yet reports an error here and counts as empty.
    size_ = error ? 0 : existing;
    file_.open(path_, std::ios::binary | std::ios::app);
}

bool RotatingFile::Append(std::string_view text) {
    if (!file_.is_open()) {
        return false;
    }
    // With a limit of 100 and 90 bytes held, 10 more still fit but 11 rotate first.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        Rotate();
        if (!file_.is_open()) {
            return false;
        }
    }
    file_.write(text.data(), static_cast<std::streamsize>(text.size()));
    file_.flush();
    size_ += text.size();
    return static_cast<bool>(file_);
}

void RotatingFile::Rotate() {
    // Closed before the rename, since Windows normally refuses to rename an open file.
    file_.close();
    std::error_code error;
    std::filesystem::rename(path_, OlderPath(path_), error);
    // When the old lines cannot be kept they are dropped: the limit matters more than they do.
    file_.open(path_, std::ios::binary | std::ios::trunc);
    size_ = 0;
}

}  // namespace engine
