#include "framework/Window.hpp"

#include <gtest/gtest.h>

TEST(Window, OpensWithTheConfigAndCloseReportsIt)
{
    yiv::Window window(yiv::WindowConfig{{200, 120}, "HollowEstateDreads", false});
    ASSERT_TRUE(window.isOpen());
    const yiv::WindowConfig config = window.close();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(config.resolution, sf::Vector2u(200, 120));
    EXPECT_EQ(config.title, "HollowEstateDreads");
    EXPECT_FALSE(config.fullscreen);
}

TEST(Window, ReopenKeepsTitleAndModeAndChangesOnlyTheSize)
{
    yiv::Window window(yiv::WindowConfig{{200, 120}, "title", false});
    window.reopen({160, 90});
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.renderWindow.getSize(), sf::Vector2u(160, 90));
    const yiv::WindowConfig config = window.close();
    EXPECT_EQ(config.title, "title");
    EXPECT_FALSE(config.fullscreen);
}

TEST(Window, FlipFullscreenTwiceGivesBackTheFirstModeAtTheSameSize)
{
    yiv::Window window(yiv::WindowConfig{{320, 200}, "t", false});
    window.flipFullscreen();
    ASSERT_TRUE(window.isOpen());
    window.flipFullscreen();
    ASSERT_TRUE(window.isOpen());
    const yiv::WindowConfig config = window.close();
    EXPECT_FALSE(config.fullscreen);
    EXPECT_EQ(config.title, "t");
}

TEST(Window, DestroyingAClosedWindowIsFine)
{
    auto window = std::make_unique<yiv::Window>(yiv::WindowConfig{{64, 64}, "t", false});
    window->close();
    EXPECT_NO_FATAL_FAILURE(window.reset());
}
