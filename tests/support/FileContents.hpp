#pragma once

// What a test finds in a file it had the code under test write.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hedtest
{

// The whole file byte for byte; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace hedtest
