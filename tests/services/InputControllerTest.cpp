/*
 * Drives `InputController` through `FakeInputDevices`, whose held keys, buttons, axes and
 * connection flag stand in for the hardware. The tests cover the analog reading of axes,
 * single-fire latches that reset only on release, merging of the two binding tables, errors for
 * unbound actions, and the touch buttons. The last test uses the real SFML devices and needs a
 * display.
 */
#include "services/InputController.hpp"

#include "services/TouchControls.hpp"
#include "support/FakeInputDevices.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace
{

using FakeDevices = hedtest::FakeInputDevices;

// Codes used by the default bindings: the escape key and the two gamepad axes.
constexpr int keyEscape = 36;
constexpr int axisX = 0;
constexpr int axisY = 1;

TEST(InputController, DefaultBindingsReadButtonsAndHalfAxes)
{
    FakeDevices devices;
    const InputController input(BindingSettings(), devices);

    EXPECT_EQ(input.readValue(InputAction::Confirm), 0.f);
    devices.joystickButtons = {0};
    EXPECT_EQ(input.readValue(InputAction::Confirm), 1.f);
    devices.joystickButtons.clear();

    struct Case
    {
        float position;
        float cursorLeft;
        float cursorRight;
    };
    // Axis positions run from −100 to 100, and each direction reads its own half as a fraction.
    // For example, −50 gives `CursorLeft` 0.5 and `CursorRight` 0. Also, −5 reads 0 while −10
    // reads 0.1, so small positions are ignored.
    const Case cases[] = {
        {-50.f, 0.5f, 0.f}, {50.f, 0.f, 0.5f}, {-5.f, 0.f, 0.f}, {-10.f, 0.1f, 0.f}, {-100.f, 1.f, 0.f},
    };
    for (const Case& c : cases)
    {
        devices.axes[axisX] = c.position;
        EXPECT_FLOAT_EQ(input.readValue(InputAction::CursorLeft), c.cursorLeft) << c.position;
        EXPECT_FLOAT_EQ(input.readValue(InputAction::CursorRight), c.cursorRight) << c.position;
    }

    // A disconnected gamepad reads 0 even though the axis still holds −100.
    devices.connected = false;
    EXPECT_EQ(input.readValue(InputAction::CursorLeft), 0.f);
}

TEST(InputController, CursorDirectionIsRightMinusLeftAndDownMinusUp)
{
    FakeDevices devices;
    BindingSettings bindings;
    bindings.menuBindings[InputAction::CursorLeft].keyboardMouse = KeyboardKey{71};
    bindings.menuBindings[InputAction::CursorRight].keyboardMouse = KeyboardKey{72};
    const InputController input(bindings, devices);

    // x = 100 gives right 1 minus left 0, so 1. y = −50 gives down 0 minus up 0.5, so −0.5.
    devices.axes = {{axisX, 100.f}, {axisY, -50.f}};
    const sf::Vector2f pushed = input.getCursorDirection();
    EXPECT_FLOAT_EQ(pushed.x, 1.f);
    EXPECT_FLOAT_EQ(pushed.y, -0.5f);

    devices.axes.clear();
    // Holding both bound keys gives 1 − 1 = 0 on the x axis.
    devices.keys = {71, 72};
    EXPECT_EQ(input.getCursorDirection(), sf::Vector2f(0.f, 0.f));
}

TEST(InputController, NewPressLatchesUntilReleased)
{
    FakeDevices devices;
    InputController input(BindingSettings(), devices);

    // The first query sees a new press. Later queries while the button is still held return false
    // until a query sees it released.
    devices.joystickButtons = {0};
    EXPECT_TRUE(input.isConfirmPressed());
    EXPECT_FALSE(input.isConfirmPressed());
    EXPECT_FALSE(input.isConfirmPressed());
    devices.joystickButtons.clear();
    EXPECT_FALSE(input.isConfirmPressed());
    devices.joystickButtons = {0};
    EXPECT_TRUE(input.isConfirmPressed());

    // A press that comes and goes between two questions is not seen.
    devices.joystickButtons = {4};
    devices.joystickButtons.clear();
    EXPECT_FALSE(input.isMenuCycleLeftPressed());

    // An axis counts as held only past half way.
    devices.axes[axisX] = -50.f;
    // At −50 the value is exactly 0.5, which is not past half way. At −51 it counts as a press.
    EXPECT_FALSE(input.isNewPress(InputAction::CursorLeft));
    devices.axes[axisX] = -51.f;
    EXPECT_TRUE(input.isNewPress(InputAction::CursorLeft));
}

TEST(InputController, OneLatchPerActionIsSharedByAllCallers)
{
    FakeDevices devices;
    InputController input(BindingSettings(), devices);

    // Escape held: the play screen opens the pause menu once, and the pause menu
    // asking the same action does not close again until Escape is pressed anew.
    devices.keys = {keyEscape};
    EXPECT_TRUE(input.isBackPressed());
    EXPECT_FALSE(input.isBackPressed());
    devices.keys.clear();
    EXPECT_FALSE(input.isBackPressed());
    devices.keys = {keyEscape};
    EXPECT_TRUE(input.isBackPressed());
}

TEST(InputController, MergesTheTwoTablesInputByInput)
{
    FakeDevices devices;
    BindingSettings bindings;
    // The two tables bind different inputs to `Confirm`, and each of the three inputs alone gives
    // 1.
    bindings.ingameBindings[InputAction::Confirm] = {KeyboardKey{10}, JoystickButton{3}};
    bindings.menuBindings[InputAction::Confirm] = {MouseButton{1}, std::monostate{}};
    const InputController input(bindings, devices);

    devices.keys = {10};
    EXPECT_EQ(input.readValue(InputAction::Confirm), 1.f);
    devices.keys.clear();
    devices.mouseButtons = {1};
    EXPECT_EQ(input.readValue(InputAction::Confirm), 1.f);
    devices.mouseButtons.clear();
    devices.joystickButtons = {3};
    EXPECT_EQ(input.readValue(InputAction::Confirm), 1.f);
}

TEST(InputController, UnboundActionsThrowOutOfRange)
{
    FakeDevices devices;
    BindingSettings bindings;
    // `Confirm` is bound to nothing in the menu table and the in-game table is empty, so asking
    // for it throws. `Back` keeps its default menu binding and does not throw.
    bindings.menuBindings[InputAction::Confirm] = {std::monostate{}, std::monostate{}};
    bindings.ingameBindings.clear();
    InputController input(bindings, devices);

    EXPECT_THROW(input.isConfirmPressed(), std::out_of_range);
    EXPECT_THROW(input.readValue(InputAction::Jump), std::out_of_range);
    EXPECT_NO_THROW(input.isBackPressed());
}

TEST(InputController, TouchButtonsAnswerThroughTheTouchControls)
{
    FakeDevices devices;
    InputController input(BindingSettings(), devices);
    EXPECT_FALSE(input.isTutorialButtonPressed());
    // With no touch controls attached, the touch buttons read as not pressed and the stick offset
    // is zero.
    EXPECT_EQ(input.getTouchStickOffset(), sf::Vector2f(0.f, 0.f));

    VideoSettings video;
    video.resolution = {1280, 720};
    TouchControls touch(video);
    input.touchControls = &touch;

    sf::Event press;
    press.type = sf::Event::TouchBegan;
    const sf::Vector2f back = touch.getControls()[TouchControls::BackButton].area.position;
    press.touch = {0, static_cast<int>(back.x), static_cast<int>(back.y)};
    touch.handleEvent(press);
    EXPECT_EQ(input.getTouchStickOffset(), sf::Vector2f(static_cast<int>(back.x), static_cast<int>(back.y)));

    // When the Back action fires, the touch hit waits for the next question.
    devices.keys = {keyEscape};
    // Escape fires `Back` first. The touch hit on the back button is kept and answers the next
    // query, and a third query finds neither.
    EXPECT_TRUE(input.isBackPressed());
    EXPECT_TRUE(input.isBackPressed());
    EXPECT_FALSE(input.isBackPressed());

    const sf::Vector2f gallery = touch.getControls()[TouchControls::GalleryButton].area.position;
    press.touch = {1, static_cast<int>(gallery.x), static_cast<int>(gallery.y)};
    touch.handleEvent(press);
    // A touch on the gallery button fires only that button, once.
    EXPECT_FALSE(input.isTutorialButtonPressed());
    EXPECT_TRUE(input.isGalleryButtonPressed());
    EXPECT_FALSE(input.isGalleryButtonPressed());
}

// Needs a display: SFML asks the X server for the keyboard.
TEST(SfmlInputDevices, CodesOutsideSfmlsRangesReadAsReleased)
{
    // Codes outside SFML's ranges, such as −1, 1000, button 32 or axis 8, read as released or zero
    // instead of reaching SFML.
    const InputDevices& devices = sfmlInputDevices();
    EXPECT_FALSE(devices.isKeyPressed(-1));
    EXPECT_FALSE(devices.isKeyPressed(1000));
    EXPECT_FALSE(devices.isMouseButtonPressed(5));
    EXPECT_FALSE(devices.isJoystickButtonPressed(0, 32));
    EXPECT_FALSE(devices.isJoystickButtonPressed(0, -7));
    EXPECT_EQ(devices.getJoystickAxisPosition(0, 8), 0.f);
    EXPECT_FALSE(devices.isJoystickConnected(99));

    // Nothing is held on the virtual display and no gamepad is connected.
    InputController input{BindingSettings()};
    // Constructed without devices, the controller reads the real SFML devices.
    EXPECT_FALSE(input.isBackPressed());
    EXPECT_EQ(input.getCursorDirection(), sf::Vector2f(0.f, 0.f));
}

} // namespace
