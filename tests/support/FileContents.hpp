#pragma once

// Files a test writes for the code under test, and what it finds in those the
// code wrote.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hedtest
{

// Makes the folders on the way; throws when the file cannot be written.
inline void writeTextFile(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file)
    {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The whole file byte for byte; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace hedtest
