#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// A file that is only ever appended to and still stays bounded on the player's device. When an
// append would take it past its limit, the file becomes "<path>.1" (replacing the older one kept
// before) and a new file begins. So the two files hold at most twice the limit, except that one
// append longer than the limit is never cut: it lands whole, at the start of a new file.
// Every append is flushed at once, so a crash loses nothing.
class RotatingFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{1} << 20;

    // The older file a rotation keeps beside `path`.
    static std::filesystem::path OlderPath(const std::filesystem::path& path);

    RotatingFile() = default;
    // Opens for appending after whatever the file already holds from earlier runs, which counts
    // towards the limit. Missing folders are not created; IsOpen() tells whether it worked.
    explicit RotatingFile(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes);

    bool IsOpen() const { return file_.is_open(); }
    void Close() { file_.close(); }

    // False when the file is not open or the text could not be written.
    bool Append(std::string_view text);

private:
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_ = DefaultMaxBytes;
    std::uintmax_t size_ = 0;
    std::ofstream file_;
};

}  // namespace engine
