/*
 * Each helper returns an empty path to mean "not usable here", so the caller falls through its
 * sources with a single emptiness test. An environment variable that is set but relative is
 * treated the same as an unset one.
 */
#include "platform/ConfigFolder.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform
{

namespace
{

std::filesystem::path absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path homeFromAccount()
{
    // sysconf returns -1 when the system sets no limit, so a 16384-byte buffer is used then. A
    // lookup error, a missing entry or a null home all give an empty path.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
        result->pw_dir == nullptr)
        return {};
    std::filesystem::path home(result->pw_dir);
    return home.is_absolute() ? home : std::filesystem::path();
}

} // namespace

std::filesystem::path userConfigFolder()
{
    if (auto folder = absoluteFromEnvironment("XDG_CONFIG_HOME"); !folder.empty())
        return folder;
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty())
        return home / ".config";
    if (auto home = homeFromAccount(); !home.empty())
        return home / ".config";
    return {};
}

} // namespace platform
