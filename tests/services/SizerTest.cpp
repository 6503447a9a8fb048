/*
 * Checks the caption base height of 31, how rowHeightFor and textSizeFor turn a base and a UI
 * scale into whole pixels, and that Sizer reads the scale from its VideoSettings on each call
 * rather than once.
 */
#include "services/Sizer.hpp"

#include "services/AppSettings_StorageModel.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace
{

TEST(SizerTest, StandardMetricsGiveACaptionOf31Pixels)
{
    EXPECT_EQ(sizerBaseHeight(), 31u);
}

TEST(SizerTest, RowAndTextFollowTheScaleLinearlyAndSquared)
{
    struct Case
    {
        float uiScale;
        unsigned row;
        unsigned text;
    };
    // 31 / 2.55 = 12.16; 62 / 2.55 * 2 = 48.63; 15 / 2.55 * 0.5 = 2.94.
    const Case cases[] = {{1.f, 31, 12}, {2.f, 62, 48}, {0.5f, 15, 2}, {1.5f, 46, 27}};
    // Text scales the truncated row, not the exact product: at 1.5 the row is 46.5 cut to 46, and
    // 46 / 2.55 * 1.5 = 27.06 gives 27.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.uiScale);
        EXPECT_EQ(rowHeightFor(31, c.uiScale), c.row);
        EXPECT_EQ(textSizeFor(31, c.uiScale), c.text);
    }
}

TEST(SizerTest, ReadsTheLiveScaleOnEveryCall)
{
    // A default VideoSettings gives the scale-1 values 31 and 12.
    VideoSettings video;
    // Sizer keeps a pointer to video, so video must outlive it; changing uiScale afterwards is
    // seen without rebuilding the sizer.
    const Sizer sizer(&video);
    EXPECT_EQ(sizer.getRowHeight(), 31u);
    EXPECT_EQ(sizer.getTextSize(), 12u);

    video.uiScale = 2.f;
    EXPECT_EQ(sizer.getRowHeight(), 62u);
    EXPECT_EQ(sizer.getTextSize(), 48u);
}

TEST(SizerTest, ScalesOutsideThePixelRangeAreClampedNotWrapped)
{
    // Negative and NaN scales give 0 and a huge one gives the largest unsigned, rather than an
    // out-of-range float conversion.
    EXPECT_EQ(rowHeightFor(31, -1.f), 0u);
    EXPECT_EQ(textSizeFor(31, -1.f), 0u);
    EXPECT_EQ(rowHeightFor(31, std::numeric_limits<float>::quiet_NaN()), 0u);
    EXPECT_EQ(rowHeightFor(31, 1e30f), std::numeric_limits<unsigned>::max());
}

} // namespace
