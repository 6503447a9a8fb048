// Feeds files to a fuzz target's entry point, as libFuzzer does when it is given
// files instead of a corpus to grow: each argument is a file or a folder whose
// files are all taken. The replay fails when it finds no input at all, so a
// corpus that went missing does not pass unnoticed; an input that breaks the
// target ends it with the target's own crash.

#include "FuzzSupport.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& argument)
{
    if (!std::filesystem::is_directory(argument))
        return {argument};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argument))
    {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i)
    {
        for (const std::filesystem::path& path : inputsOf(argv[i]))
        {
            std::ifstream file(path, std::ios::binary);
            if (!file)
            {
                std::fprintf(stderr, "Cannot read %s\n", path.c_str());
                return 1;
            }
            const std::string input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            std::cout << "Replaying '" << path.string() << "'" << std::endl;
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            ++replayed;
        }
    }
    std::cout << "Replayed " << replayed << " inputs" << std::endl;
    return replayed > 0 ? 0 : 1;
}
