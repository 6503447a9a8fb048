/*
 * Implements the polled device interface on SFML's global keyboard, mouse and joystick functions.
 * Every code is checked against SFML's count for its kind before it is cast to an SFML
 * enumeration.
 */
#include "services/InputDevices.hpp"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace
{

// The bindings come from a file that is not range-checked: SFML indexes arrays with
// these codes, so anything outside its enumerations must not reach it.
class SfmlInputDevices final : public InputDevices
{
public:
    bool isKeyPressed(int key) const override
    {
        return key >= 0 && key < sf::Keyboard::KeyCount &&
               sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(key));
    }

    bool isMouseButtonPressed(int button) const override
    {
        return button >= 0 && button < sf::Mouse::ButtonCount &&
               sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(button));
    }

    bool isJoystickConnected(unsigned joystick) const override
    {
        return joystick < sf::Joystick::Count && sf::Joystick::isConnected(joystick);
    }

    bool isJoystickButtonPressed(unsigned joystick, int button) const override
    {
        return joystick < sf::Joystick::Count && button >= 0 && button < sf::Joystick::ButtonCount &&
               sf::Joystick::isButtonPressed(joystick, static_cast<unsigned>(button));
    }

    float getJoystickAxisPosition(unsigned joystick, int axis) const override
    {
        // An out-of-range joystick or axis reads as centred, and axisValue then turns that into 0.
        if (joystick >= sf::Joystick::Count || axis < 0 || axis >= sf::Joystick::AxisCount)
            return 0.f;
        return sf::Joystick::getAxisPosition(joystick, static_cast<sf::Joystick::Axis>(axis));
    }
};

} // namespace

const InputDevices& sfmlInputDevices()
{
    // One shared instance, built on the first call, and C++ makes that first initialisation
    // thread-safe; each InputController that uses the default holds a pointer to this object.
    static const SfmlInputDevices devices;
    return devices;
}
