#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileWriteResult {
    bool ok = false;
    std::string error;          // what failed, for the log; empty when ok
    std::string backupWarning;  // the write succeeded but the old file could not be kept
    explicit operator bool() const { return ok; }
};

// Replaces `target` so that a crash at any moment leaves either the old or the new content:
// the bytes go to "<target>.tmp" in the same folder, are flushed to disk, and the temporary file
// is renamed over the target. With a `backup` path the replaced content stays there (a hard link
// where the file system allows, a copy of the whole file otherwise); a backup already there is
// only ever replaced by a complete one. On failure the target is untouched.
FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                                    const std::filesystem::path& backup = {});

// The whole file, or nothing when it is not a regular file or cannot be read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Renames a file that could not be read to "<path><suffix>-<UTC yyyyMMddTHHmmss>" (with "-2",
// "-3" ... when that name is taken) so that it is kept for inspection. The new path, or nothing
// when the rename failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace engine
