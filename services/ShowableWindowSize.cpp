/*
 * Checks a windowed size read from the settings against the system's largest render-target side
 * and swaps in the default size when it fails, returning a message for the user.
 */
#include "services/ShowableWindowSize.hpp"

#include "services/SettingsFile.hpp"

#include <fmt/format.h>

bool isShowableWindowSize(sf::Vector2u size, unsigned maximumSide)
{
    // A limit of 0 means unknown, so only zero sides fail: with a limit of 8192, 10000x600 fails
    // and 8192x600 passes.
    const bool withinLimit = maximumSide == 0 || (size.x <= maximumSide && size.y <= maximumSide);
    return size.x > 0 && size.y > 0 && withinLimit;
}

std::optional<std::string> replaceUnshowableWindowSize(VideoSettings& video, unsigned maximumSide)
{
    if (video.fullscreen || isShowableWindowSize(video.resolution, maximumSide))
        return std::nullopt;
    const sf::Vector2u unusable = video.resolution;
    video.resolution = VideoSettings().resolution;
    const std::string reason =
        unusable.x == 0 || unusable.y == 0
            ? std::string("a side of 0 pixels")
            : fmt::format("a side longer than {} pixels, the most this system draws", maximumSide);
    return fmt::format(
        "The window size {}x{} in '{}' cannot be shown ({}); the window opens at {}x{} instead.", unusable.x,
        unusable.y, (getSettingsFolder() / settingsFileName).string(), reason, video.resolution.x,
        video.resolution.y);
}
