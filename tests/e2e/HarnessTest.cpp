#include "e2e/harness/ProgramSession.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <chrono>

namespace
{

using namespace std::chrono_literals;

bool filledWith(const sf::Image& picture, sf::Color colour)
{
    const sf::Vector2u size = picture.getSize();
    return picture.getPixel(0, 0) == colour && picture.getPixel(size.x / 2, size.y / 2) == colour &&
           picture.getPixel(size.x - 1, size.y - 1) == colour;
}

// The harness against a window of its own whose colour and error stream follow
// the input: every tool the game's end-to-end tests rely on, end to end.
TEST(HarnessTest, DrivesAWindowAndCollectsWhatTheProgramReports)
{
    e2e::SessionOptions options;
    options.windowTitle = "e2e probe";
    options.screenSize = {400, 300};
    e2e::ProgramSession session(HED_E2E_PROBE, options);
    session.start();
    auto window = session.waitForWindow();
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->position(), sf::Vector2i(0, 0));
    EXPECT_EQ(window->size(), sf::Vector2u(200, 150));
    ASSERT_TRUE(
        window->waitForPicture([](const sf::Image& p) { return filledWith(p, sf::Color::Blue); }, 10s));

    window->click({30, 40});
    EXPECT_TRUE(
        window->waitForPicture([](const sf::Image& p) { return filledWith(p, sf::Color::Red); }, 10s));
    window->holdKey(XK_Escape);
    EXPECT_TRUE(
        window->waitForPicture([](const sf::Image& p) { return filledWith(p, sf::Color::Green); }, 10s));
    window->drag({20, 20}, {120, 80}, 4, e2e::MouseButton::Right);

    window->requestClose();
    EXPECT_EQ(session.waitForExit(), 7);
    // After whatever the graphics library says about the display.
    EXPECT_THAT(session.processErrors(),
                testing::EndsWith("press 0 at 30,40\nrelease 0 at 30,40\nescape\n"
                                  "press 1 at 20,20\nrelease 1 at 120,80\nclosed\n"));
}

} // namespace
