// Playlist files: any text gives a playlist or an error, never a crash.

#include "FuzzSupport.hpp"
#include "services/ResourceLoaders.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] const auto playlist = parsePlaylist(hedfuzz::asText(data, size));
    return 0;
}
