#pragma once

// What every fuzz target shares: the input as text, and how a target reports an
// input that broke a promise of the code under test (as a crash, which both
// libFuzzer and the corpus replay catch).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace hedfuzz
{

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void fail(const char* broken)
{
    std::fprintf(stderr, "Fuzz target: %s\n", broken);
    std::abort();
}

} // namespace hedfuzz

// The entry point each target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
