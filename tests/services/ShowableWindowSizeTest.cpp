/*
 * Checks that isShowableWindowSize refuses a side of 0 or one past the given maximum, and that a
 * maximum of 0 lifts only the upper bound. It also checks that replaceUnshowableWindowSize resets
 * an unshowable windowed resolution to the default one and returns a message naming settings.json
 * and the old size. Showable or fullscreen settings are left untouched and give no message.
 */
#include "services/ShowableWindowSize.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

// The largest render target of the software renderer the tests run on.
constexpr unsigned softwareLimit = 16384;

TEST(ShowableWindowSize, SidesOfZeroOrPastTheRenderLimitCannotBeShown)
{
    struct Case
    {
        sf::Vector2u size;
        // Largest side the system can render; 0 stands for a system that gave no limit.
        unsigned maximumSide;
        bool showable;
    };
    const Case cases[] = {
        {{0, 0}, softwareLimit, false},
        {{0, 600}, softwareLimit, false},
        {{800, 0}, softwareLimit, false},
        {{1, 1}, softwareLimit, true},
        // Larger than any desktop, but drawn all the same.
        {{4000, 4000}, softwareLimit, true},
        {{softwareLimit, softwareLimit}, softwareLimit, true},
        {{softwareLimit + 1, 600}, softwareLimit, false},
        {{600, softwareLimit + 1}, softwareLimit, false},
        {{100000, 100000}, softwareLimit, false},
        {{4294967295u, 1}, softwareLimit, false},
        // A system that told no limit rules out only a side of 0.
        {{100000, 100000}, 0, true},
        {{0, 600}, 0, false},
    };
    // The streamed text names the failing size and limit, since one test covers every case.
    for (const Case& c : cases)
        EXPECT_EQ(isShowableWindowSize(c.size, c.maximumSide), c.showable)
            << c.size.x << "x" << c.size.y << " with a limit of " << c.maximumSide;
}

// The uiScale of 1.5 differs from the default so that the equality checks below would catch a
// change to any field besides the resolution.
VideoSettings videoOf(sf::Vector2u size, bool fullscreen)
{
    VideoSettings video;
    video.resolution = size;
    video.fullscreen = fullscreen;
    video.uiScale = 1.5f;
    return video;
}

TEST(ShowableWindowSize, AnUnshowableWindowedSizeBecomesTheDefaultWithAMessageNamingFileAndSize)
{
    // 800x0 fails on its zero side; 32767x32767 has no zero side but passes the 16384 limit on
    // both.
    for (const sf::Vector2u size : {sf::Vector2u(800, 0), sf::Vector2u(32767, 32767)})
    {
        VideoSettings video = videoOf(size, false);
        const auto message = replaceUnshowableWindowSize(video, softwareLimit);
        ASSERT_TRUE(message.has_value());
        EXPECT_THAT(*message, testing::HasSubstr("settings.json"));
        EXPECT_THAT(*message, testing::HasSubstr(std::to_string(size.x) + "x" + std::to_string(size.y)));
        // Built through videoOf, so it keeps fullscreen off and uiScale 1.5 and differs from the
        // input only in resolution.
        VideoSettings expected = videoOf(VideoSettings().resolution, false);
        EXPECT_EQ(video, expected) << "only the size changes, to the default";
    }
}

TEST(ShowableWindowSize, ShowableAndFullscreenSizesAreKeptSilently)
{
    // Fullscreen cases are kept even with sides of 0 or past the limit.
    const VideoSettings cases[] = {
        videoOf({1280, 720}, false),
        videoOf({softwareLimit, softwareLimit}, false),
        // The window picks a mode of the screen for these itself.
        videoOf({0, 0}, true),
        videoOf({100000, 100000}, true),
    };
    for (const VideoSettings& stored : cases)
    {
        VideoSettings video = stored;
        EXPECT_EQ(replaceUnshowableWindowSize(video, softwareLimit), std::nullopt);
        EXPECT_EQ(video, stored);
    }
}

} // namespace
