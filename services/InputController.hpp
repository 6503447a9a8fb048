#pragma once

#include "services/InputAction.hpp"
#include "services/InputBindings.hpp"
#include "services/InputDevices.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <map>

class TouchControls;

// One action's bindings flattened into the inputs that drive it; any of them counts.
// The "nothing bound" values are SFML's counts of keys, buttons and axes.
struct ResolvedBinding
{
    bool wasPressed = false; // the last reported press is still held
    int key = -1;
    int mouseButton = 5;
    int joystickAxis = 8;
    int axisDirection = 1; // 0 the negative half, 1 the positive half
    int joystickButton = 32;
};

// Answers what the screens ask of the keyboard, the mouse, gamepad 0 and the touch
// controls: how strongly an action is held, whether it was newly pressed, where the
// cursor actions push, and whether a touch button was hit. Devices are polled on
// every question; window events never pass through here.
class InputController
{
public:
    // Merges the in-game table and then the menu table; for an action in both, what
    // the menu entry binds replaces the in-game input of the same kind.
    explicit InputController(const BindingSettings& bindings,
                             const InputDevices& devices = sfmlInputDevices());

    // 0 to 1. Throws std::out_of_range for an action with no input.
    float readValue(InputAction action) const;

    // True on the first question that sees the action held after one that saw it
    // released. Throws std::out_of_range for an action with no input.
    bool isNewPress(InputAction action);

    // (right - left, down - up), each in -1 to 1.
    sf::Vector2f getCursorDirection() const;

    // The touch pointer in window pixels while pressed, (0, 0) otherwise.
    sf::Vector2f getTouchStickOffset() const;

    // The Back action, or else the touch back button (left for later when Back fired).
    bool isBackPressed();
    bool isConfirmPressed();
    bool isMenuCycleLeftPressed();
    bool isMenuCycleRightPressed();
    bool isTutorialButtonPressed();
    bool isGalleryButtonPressed();

    // Not owned; the touch queries answer nothing while it is null.
    TouchControls* touchControls = nullptr;

private:
    bool isDigitalInputDown(const ResolvedBinding& binding) const;
    float axisValue(const ResolvedBinding& binding) const;

    std::map<InputAction, ResolvedBinding> resolvedBindings;
    std::uint16_t joystickIndex = 0;
    float deadZone = 0.1f;
    const InputDevices* devices;
};
