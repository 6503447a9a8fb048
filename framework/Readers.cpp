#include "framework/Readers.hpp"

#include <exception>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace yiv
{

std::expected<std::string, Error> readStreamToString(sf::InputStream& stream)
{
    const sf::Int64 size = stream.getSize();
    if (size < 0)
        return std::unexpected(Error("Cannot get stream size"));

    std::string content(static_cast<std::size_t>(size), '\0');
    const sf::Int64 read = stream.read(content.data(), size);
    if (read < 0)
        return std::unexpected(Error("Error while reading stream"));
    if (read != size)
        return std::unexpected(Error("Could not read requested amount of bytes"));
    return content;
}

void openFileInputStream(sf::FileInputStream& stream, const std::filesystem::path& path)
{
    // A folder opens like a file here and then reports an absurd size.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored) || !stream.open(path.string()))
        throw std::runtime_error("Failed to open file input stream");
}

std::expected<std::string, Error> readFileToString(const std::filesystem::path& path)
{
    try
    {
        sf::FileInputStream stream;
        openFileInputStream(stream, path);
        return readStreamToString(stream);
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(
            Error("Could not open file '" + path.string() + "' for reading: " + exception.what()));
    }
}

std::expected<std::string, Error> readTextFile(const std::filesystem::path& path)
{
    try
    {
        // A folder opens like a file here and then reports an absurd size.
        std::error_code ignored;
        std::ifstream stream;
        if (!std::filesystem::is_directory(path, ignored))
            stream.open(path);
        if (!stream.is_open())
            return std::unexpected(Error("Could not open file '" + path.string() + "' for reading"));

        stream.seekg(0, std::ios::end);
        const std::streamoff size = stream.tellg();
        if (size < 0)
            return std::unexpected(Error("Could not get the size of file '" + path.string() + "'"));
        stream.seekg(0, std::ios::beg);

        std::string content(static_cast<std::size_t>(size), '\0');
        stream.read(content.data(), size);
        if (stream.bad())
            return std::unexpected(Error("Error while reading file '" + path.string() + "'"));
        // Line-end translation can deliver fewer characters than the size in
        // bytes; keep only what arrived rather than a tail of NULs.
        content.resize(static_cast<std::size_t>(stream.gcount()));
        return content;
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(Error(exception.what()));
    }
}

} // namespace yiv
