#pragma once

// The device state that the input controller polls. The codes are the raw numbers of
// the bindings (SFML's key, mouse button, joystick button and axis numbers); a code
// that SFML does not know reads as released or centred.
class InputDevices
{
public:
    virtual ~InputDevices() = default;

    virtual bool isKeyPressed(int key) const = 0;
    virtual bool isMouseButtonPressed(int button) const = 0;
    virtual bool isJoystickConnected(unsigned joystick) const = 0;
    virtual bool isJoystickButtonPressed(unsigned joystick, int button) const = 0;
    // -100 to 100.
    virtual float getJoystickAxisPosition(unsigned joystick, int axis) const = 0;
};

// The real keyboard, mouse and joysticks through SFML.
const InputDevices& sfmlInputDevices();
