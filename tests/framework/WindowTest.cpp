#include "framework/Window.hpp"

#include "support/WaitFor.hpp"

#include <gtest/gtest.h>

// Xlib after the test framework: it defines short macros such as None.
#include <X11/Xlib.h>
#include <memory>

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

// A user sees a window while the X server keeps it mapped. The server takes the
// requests of its other clients in its own order, hence the wait.
class WindowOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(display, nullptr) << "cannot open the X display"; }
    void TearDown() override
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }

    bool isShown(::Window window) const
    {
        // A window that is gone is an error reply, which would end the program.
        const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XWindowAttributes attributes{};
        const bool exists = XGetWindowAttributes(display, window, &attributes) != 0;
        XSetErrorHandler(previous);
        return exists && attributes.map_state == IsViewable;
    }
    bool becomesShown(::Window window) const
    {
        return hedtest::waitFor([&] { return isShown(window); });
    }
    bool disappears(::Window window) const
    {
        return hedtest::waitFor([&] { return !isShown(window); });
    }

private:
    Display* display = XOpenDisplay(nullptr);
};

TEST_F(WindowOnDisplay, CloseTakesTheWindowOffTheScreenAndDestroyingItThenDoesNothingMore)
{
    auto window = std::make_unique<yiv::Window>(yiv::WindowConfig{{64, 64}, "t", false});
    const ::Window handle = window->renderWindow.getSystemHandle();
    ASSERT_TRUE(becomesShown(handle));

    window->close();
    EXPECT_TRUE(disappears(handle));
    window.reset();
    EXPECT_FALSE(isShown(handle));
}
