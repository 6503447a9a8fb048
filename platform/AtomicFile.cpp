#include "platform/AtomicFile.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

std::string describe(const std::string& what, const std::filesystem::path& path, int error)
{
    return what + " '" + path.string() + "': " + std::strerror(error);
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Closes the descriptor on every path; close reports its own error separately.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

enum class Step
{
    Write,
    Flush,
    Close,
};

struct Failure
{
    Step step;
    int error;
};

// Writes everything, flushes it to the disk and closes the file.
std::optional<Failure> writeSyncAndClose(FileDescriptor& file, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return Failure{Step::Write, errno};
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.get()) != 0)
        return Failure{Step::Flush, errno};
    // A delayed write error of some file systems only shows at close.
    if (::close(file.release()) != 0)
        return Failure{Step::Close, errno};
    return std::nullopt;
}

// The permission bits of the file being replaced; nothing for a new file.
std::optional<mode_t> permissionsOf(const std::filesystem::path& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & 07777;
}

std::expected<void, std::string> writeTemporary(const std::filesystem::path& temporary,
                                                std::string_view content, std::optional<mode_t> permissions)
{
    // The temporary file starts private and then takes the replaced file's bits, so
    // the content of a private file is never open to others on the way.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                               permissions ? 0600 : 0666));
    if (file.get() < 0)
        return std::unexpected(describe("Could not create", temporary, errno));
    if (permissions && ::fchmod(file.get(), *permissions) != 0)
        return std::unexpected(describe("Could not set the permissions of", temporary, errno));
    if (const auto failure = writeSyncAndClose(file, content))
    {
        static constexpr const char* what[] = {"Could not write", "Could not flush", "Could not close"};
        return std::unexpected(describe(what[static_cast<int>(failure->step)], temporary, failure->error));
    }
    return {};
}

void syncFolder(const std::filesystem::path& folder)
{
    // Makes the rename itself durable; a file system that cannot do so loses nothing
    // but that guarantee.
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}

} // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

std::expected<std::filesystem::path, std::string> followLinks(const std::filesystem::path& path)
{
    // The system's own limit on links followed while resolving one path.
    constexpr int maxLinks = 40;
    std::filesystem::path target = path;
    for (int followed = 0; followed <= maxLinks; ++followed)
    {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)))
            return target;
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error)
            return std::unexpected(describe("Could not read the link", target, error.value()));
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return std::unexpected(describe("Could not follow", path, ELOOP));
}

std::expected<void, std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                       std::string_view content)
{
    const auto target = followLinks(path);
    if (!target)
        return std::unexpected(target.error());
    const std::filesystem::path temporary = temporaryPathFor(*target);
    if (auto written = writeTemporary(temporary, content, permissionsOf(*target)); !written)
    {
        ::unlink(temporary.c_str());
        return written;
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::unexpected(describe("Could not replace", *target, error));
    }
    syncFolder(target->parent_path());
    return {};
}

std::expected<void, std::error_code>
createNewFile(const std::filesystem::path& path, std::string_view content, std::filesystem::perms permissions)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                               static_cast<mode_t>(permissions) & 07777));
    if (file.get() < 0)
        return std::unexpected(lastError());
    if (const auto failure = writeSyncAndClose(file, content))
    {
        // The name was free before, so what is there now is only the broken copy.
        ::unlink(path.c_str());
        return std::unexpected(std::error_code(failure->error, std::generic_category()));
    }
    syncFolder(path.parent_path());
    return {};
}

std::expected<void, std::error_code> renameWithoutReplacing(const std::filesystem::path& from,
                                                            const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    {
        syncFolder(to.parent_path());
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS)
        return std::unexpected(lastError());
    // A file system without the exclusive rename: test first, which leaves only a
    // narrow race with another program creating the same name.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error)))
        return std::unexpected(std::make_error_code(std::errc::file_exists));
    if (::rename(from.c_str(), to.c_str()) != 0)
        return std::unexpected(lastError());
    syncFolder(to.parent_path());
    return {};
}

} // namespace platform
