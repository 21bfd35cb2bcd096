#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include <fmt/format.h>

#include "platform/base/DurableStorage.h"

namespace engine {
namespace {

std::string ErrnoText(std::string_view step, const std::filesystem::path& path) {
    return fmt::format("{} {}: {}", step, path.string(), std::strerror(errno));
}

// Closes the descriptor when it goes out of scope unless it was closed (and checked) already.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes and flushes one file; the error text names the step that failed.
std::string WriteDurably(const std::filesystem::path& path, std::string_view content) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        return ErrnoText("cannot create", path);
    }
    if (!WriteAll(fd.Get(), content)) {
        return ErrnoText("cannot write", path);
    }
    if (::fsync(fd.Get()) != 0) {
        return ErrnoText("cannot flush", path);
    }
    if (!fd.Close()) {
        return ErrnoText("cannot close", path);
    }
    return {};
}

// The rename itself must reach the disk too, or a power cut could bring back the old name.
void FlushFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

// The backup is made beside the backup path and renamed over it, so the backup already there
// stays until a complete new one replaces it.
std::string KeepBackup(const std::filesystem::path& target, const std::filesystem::path& backup) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        return {};  // nothing to keep (first save, or the old file was moved aside)
    }
    if (!S_ISREG(info.st_mode)) {
        return fmt::format("{} is not a file; nothing kept", target.string());
    }
    std::filesystem::path linked = backup;
    linked += ".tmp";
    ::unlink(linked.c_str());  // left over by a save that was cut short
    if (::link(target.c_str(), linked.c_str()) == 0) {
        if (::rename(linked.c_str(), backup.c_str()) == 0) {
            // A backup that already was this very file leaves the link behind.
            ::unlink(linked.c_str());
            return {};
        }
        const std::string error = ErrnoText("cannot replace backup", backup);
        ::unlink(linked.c_str());
        return error;
    }
    // No hard links on this file system: a copy, but only of the whole file.
    auto old = ReadWholeFile(target);
    if (!old) {
        return fmt::format("cannot read all of {} for the backup", target.string());
    }
    return WriteFileAtomically(backup, *old).error;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                                    const std::filesystem::path& backup) {
    FileWriteResult result;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    result.error = WriteDurably(temporary, content);
    if (!result.error.empty()) {
        ::unlink(temporary.c_str());
        return result;
    }
    if (!backup.empty()) {
        result.backupWarning = KeepBackup(target, backup);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        result.error = ErrnoText("cannot rename into place", target);
        ::unlink(temporary.c_str());
        return result;
    }
    FlushFolder(target.parent_path());
    KeepWrittenFiles();
    result.ok = true;
    return result;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // Non-blocking, so that a pipe in the file's place is refused instead of waited on.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    // Fewer bytes than the file had when opened: cut short (truncated under us), not the file.
    if (content.size() < static_cast<std::size_t>(info.st_size)) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix) {
    const std::string base = fmt::format("{}{}-{}", path.string(), suffix, UtcStamp());
    std::filesystem::path aside = base;
    for (int attempt = 2; ::access(aside.c_str(), F_OK) == 0; ++attempt) {
        aside = fmt::format("{}-{}", base, attempt);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine
