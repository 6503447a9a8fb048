/*
 * Answers InputDevices queries from public containers that the test fills directly: a key or
 * button counts as pressed when it is in its set. Joystick queries answer as for an unplugged pad
 * unless they ask about gamepad 0 while connected is true.
 */
#pragma once

#include "services/InputDevices.hpp"

#include <map>
#include <set>

namespace hedtest
{

// Device state set by the test; only gamepad 0 exists.
class FakeInputDevices : public InputDevices
{
public:
    bool isKeyPressed(int key) const override { return keys.contains(key); }
    bool isMouseButtonPressed(int button) const override { return mouseButtons.contains(button); }
    bool isJoystickConnected(unsigned joystick) const override { return joystick == 0 && connected; }
    bool isJoystickButtonPressed(unsigned joystick, int button) const override
    {
        return joystick == 0 && connected && joystickButtons.contains(button);
    }
    float getJoystickAxisPosition(unsigned joystick, int axis) const override
    {
        const auto found = axes.find(axis);
        // An axis the test never set reads 0, as does any axis of an absent pad.
        return joystick == 0 && connected && found != axes.end() ? found->second : 0.f;
    }

    std::set<int> keys;
    std::set<int> mouseButtons;
    std::set<int> joystickButtons;
    std::map<int, float> axes;
    bool connected = true;
};

} // namespace hedtest
