/*
 * Checks the software cursor's pure steps first: nextCursorPosition picks the next position from
 * the mouse or the pushed direction, and mouseWarpFor says where the system mouse must be moved.
 * Then a SoftwareCursor runs on a real borderless window. A HeldAxes fake feeds gamepad axes
 * through an InputController, update moves the cursor, and draw puts a 4x4 texture at its
 * position.
 */
#include "services/SoftwareCursor.hpp"

#include "framework/FrameTime.hpp"
#include "services/InputBindings.hpp"
#include "services/InputController.hpp"
#include "services/InputDevices.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Mouse.hpp>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace
{

// Both the clamping bounds in the cases and the size of the test window.
const sf::Vector2u windowSize{800, 600};

TEST(SoftwareCursor, NextPositionFollowsTheMouseOrTheCursorActions)
{
    struct Case
    {
        const char* what;
        sf::Vector2f position;
        sf::Vector2f direction;
        sf::Vector2f mouse;
        sf::Vector2f expected;
    };
    // Speed 500 pixels a second, frames of 0.02 s: 10 pixels a frame at full push.
    const Case cases[] = {
        {"at rest it jumps to the mouse", {50.f, 60.f}, {}, {300.f, 200.f}, {300.f, 200.f}},
        {"a mouse on the corner pixel is ignored", {50.f, 60.f}, {}, {0.f, 0.f}, {50.f, 60.f}},
        {"the mouse is followed outside the window", {50.f, 60.f}, {}, {-20.f, 900.f}, {-20.f, 900.f}},
        {"full push moves 10 pixels", {50.f, 60.f}, {1.f, 0.f}, {300.f, 200.f}, {60.f, 60.f}},
        {"half push moves half as far", {50.f, 60.f}, {0.f, -0.5f}, {0.f, 0.f}, {50.f, 55.f}},
        {"stops on the right edge, included", {795.f, 60.f}, {1.f, 0.f}, {}, {800.f, 60.f}},
        {"stops on the top edge", {50.f, 4.f}, {0.f, -1.f}, {}, {50.f, 0.f}},
        {"stops on the bottom-left corner", {3.f, 598.f}, {-1.f, 1.f}, {}, {0.f, 600.f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // At rest the mouse position is taken unless it is (0, 0). With a push the move is
        // direction * 500 * 0.02, so half push up gives 60 - 5 = 55, and the result is clamped to
        // 0..size with the edges included.
        EXPECT_EQ(nextCursorPosition(c.position, c.direction, c.mouse, 500.f, 0.02f, windowSize), c.expected);
    }
}

TEST(SoftwareCursor, TheMouseIsMovedOnlyWhereItIsNotUnderTheCursor)
{
    struct Case
    {
        const char* what;
        sf::Vector2f position;
        sf::Vector2f direction;
        sf::Vector2f mouse;
        std::optional<sf::Vector2i> warp;
    };
    const Case cases[] = {
        // A move the player made after the mouse was read must not be undone.
        {"following the mouse leaves it alone", {300.f, 200.f}, {}, {300.f, 200.f}, std::nullopt},
        {"outside the window too", {-20.f, 900.f}, {}, {-20.f, 900.f}, std::nullopt},
        {"a mouse on the corner pixel goes back under the cursor",
         {50.f, 60.f},
         {},
         {},
         sf::Vector2i(50, 60)},
        {"held actions drag it along, in whole pixels",
         {60.7f, 59.9f},
         {1.f, -0.1f},
         {50.f, 60.f},
         sf::Vector2i(60, 59)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Returns no warp when the cursor is following the mouse. Otherwise it warps to the
        // position truncated to whole pixels, so 60.7, 59.9 becomes 60, 59.
        EXPECT_EQ(mouseWarpFor(c.position, c.direction, c.mouse), c.warp);
    }
}

// Gamepad 0 with its two cursor axes held where the test puts them.
class HeldAxes : public InputDevices
{
public:
    bool isKeyPressed(int) const override { return false; }
    bool isMouseButtonPressed(int) const override { return false; }
    // Only gamepad 0 reports as connected, so axes on other pads never count.
    bool isJoystickConnected(unsigned joystick) const override { return joystick == 0; }
    bool isJoystickButtonPressed(unsigned, int) const override { return false; }
    // An axis missing from the map reads 0, so clearing the map puts every action at rest.
    float getJoystickAxisPosition(unsigned joystick, int axis) const override
    {
        const auto found = axes.find(axis);
        return joystick == 0 && found != axes.end() ? found->second : 0.f;
    }

    // Axis index to position, on SFML's -100..100 scale.
    std::map<int, float> axes;
};

class SoftwareCursorOnWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No decoration keeps the drawable area exactly windowSize for the pixel checks.
        window.create(sf::VideoMode(windowSize.x, windowSize.y), "SoftwareCursor test", sf::Style::None);
        sf::Image image;
        // A 4x4 sprite, so the draw test can check that pixels 0..3 are covered and pixel 4 is
        // not.
        image.create(4, 4, sf::Color::Magenta);
        ASSERT_TRUE(texture.loadFromImage(image));
        // With speed 500 this gives the 10-pixel steps the tests expect.
        frame.deltaTime = 0.02f;
    }

    HeldAxes devices;
    // Declared after devices so that devices is already built when the controller takes it, as
    // members initialise in declaration order.
    InputController input{BindingSettings{}, devices};
    sf::RenderWindow window;
    sf::Texture texture;
    yiv::FrameTime frame;
};

// Moves the X pointer, which every test on the display shares; CTest runs these
// while no other test runs.
using SoftwareCursorMovingTheSystemMouse = SoftwareCursorOnWindow;

TEST_F(SoftwareCursorMovingTheSystemMouse, HeldActionsDragItAlong)
{
    SoftwareCursor cursor(window, input, texture);
    // The cursor starts at the origin until the first update.
    EXPECT_EQ(cursor.getPosition(), sf::Vector2f());

    sf::Mouse::setPosition({300, 200}, window);
    cursor.update(frame, 500.f);
    EXPECT_EQ(cursor.getPosition(), sf::Vector2f(300.f, 200.f));

    devices.axes[0] = 100.f;
    devices.axes[1] = -50.f;
    cursor.update(frame, 500.f);
    // Axes 100 and -50 push 1 and -0.5, so 10 pixels right and 5 up from 300, 200; the mouse is
    // dragged to match.
    EXPECT_EQ(cursor.getPosition(), sf::Vector2f(310.f, 195.f));
    EXPECT_EQ(sf::Mouse::getPosition(window), sf::Vector2i(310, 195));

    // With the actions at rest the mouse leads again; a mouse put on the
    // corner is brought back under the cursor.
    devices.axes.clear();
    sf::Mouse::setPosition({0, 0}, window);
    cursor.update(frame, 500.f);
    // A mouse at the corner is ignored, so the cursor stays and the mouse is warped back under it.
    EXPECT_EQ(cursor.getPosition(), sf::Vector2f(310.f, 195.f));
    EXPECT_EQ(sf::Mouse::getPosition(window), sf::Vector2i(310, 195));

    sf::Mouse::setPosition({40, 50}, window);
    // syncWithMouse takes the mouse position directly without a frame update.
    cursor.syncWithMouse();
    EXPECT_EQ(cursor.getPosition(), sf::Vector2f(40.f, 50.f));
}

TEST_F(SoftwareCursorOnWindow, DrawsItsSpriteWithTheCornerAtTheCursor)
{
    SoftwareCursor cursor(window, input, texture);
    window.clear(sf::Color::Black);
    cursor.draw();
    sf::Texture shot;
    ASSERT_TRUE(shot.create(windowSize.x, windowSize.y));
    // Reads what draw left in the window before any display, so the pixels are the sprite drawn at
    // the cursor's starting point, the origin.
    shot.update(window);
    const sf::Image image = shot.copyToImage();
    EXPECT_EQ(image.getPixel(0, 0), sf::Color::Magenta);
    EXPECT_EQ(image.getPixel(3, 3), sf::Color::Magenta);
    EXPECT_EQ(image.getPixel(4, 4), sf::Color::Black);
    EXPECT_EQ(image.getPixel(0, 4), sf::Color::Black);
}

} // namespace
