#include "platform/AtomicFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

std::expected<void, std::string> writeAndSync(const std::filesystem::path& temporary,
                                              std::string_view content)
{
    FileDescriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (file.get() < 0)
        return std::unexpected(describe("Could not create", temporary, errno));

    while (!content.empty())
    {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return std::unexpected(describe("Could not write", temporary, errno));
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.get()) != 0)
        return std::unexpected(describe("Could not flush", temporary, errno));
    // A delayed write error of some file systems only shows at close.
    if (::close(file.release()) != 0)
        return std::unexpected(describe("Could not close", temporary, errno));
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

std::expected<void, std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                       std::string_view content)
{
    const std::filesystem::path temporary = temporaryPathFor(path);
    if (auto written = writeAndSync(temporary, content); !written)
    {
        ::unlink(temporary.c_str());
        return written;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::unexpected(describe("Could not replace", path, error));
    }
    syncFolder(path.parent_path());
    return {};
}

} // namespace platform
