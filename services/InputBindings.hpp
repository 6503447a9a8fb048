#pragma once

#include "services/InputAction.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

// The bindings of the input actions to keyboard keys, mouse buttons and gamepad
// inputs, as the settings file stores them. Codes are kept as the raw numbers the
// file holds (SFML's key, mouse button and joystick axis numbers): the file is not
// range-checked, and the input controller checks a code before it asks SFML.

struct KeyboardKey
{
    std::int32_t code = 0; // sf::Keyboard::Key
    bool operator==(const KeyboardKey&) const = default;
};

struct MouseButton
{
    std::int32_t code = 0; // sf::Mouse::Button
    bool operator==(const MouseButton&) const = default;
};

struct JoystickButton
{
    std::uint32_t number = 0;
    bool operator==(const JoystickButton&) const = default;
};

// One half of a gamepad axis: direction 0 is the negative half, 1 the positive one.
struct GamepadAxisBinding
{
    std::int32_t axis = 0; // sf::Joystick::Axis
    std::int32_t direction = 0;
    bool operator==(const GamepadAxisBinding&) const = default;
};

// A default-constructed binding is the key A, and for a gamepad button 0.
using KeyboardMouseBinding = std::variant<KeyboardKey, MouseButton, std::monostate>;
using GamepadBinding = std::variant<JoystickButton, GamepadAxisBinding, std::monostate>;

// What drives one action: a keyboard/mouse part and a gamepad part, either of which
// may be none.
struct ActionBinding
{
    KeyboardMouseBinding keyboardMouse;
    GamepadBinding gamepad;
    bool operator==(const ActionBinding&) const = default;
};

using BindingMap = std::map<InputAction, ActionBinding>;

struct BindingSettings
{
    BindingMap ingameBindings = defaultIngameBindings();
    BindingMap menuBindings = defaultMenuBindings();

    static BindingMap defaultIngameBindings();
    static BindingMap defaultMenuBindings();

    bool operator==(const BindingSettings&) const = default;
};

// True when the action has an input in either table, as the input controller merges
// them.
bool isBound(const BindingSettings& bindings, InputAction action);

// The first of the actions that the menus and the software cursor ask for (Back,
// Confirm, the four cursor actions and both menu-cycle actions) that has no input.
std::optional<InputAction> findUnboundMenuAction(const BindingSettings& bindings);

// JSON form. Reading a binding object of an unknown kind, or one that is not an
// object, leaves the given value as it is; malformed values throw the JSON library's
// exceptions.
void to_json(nlohmann::json& json, const KeyboardMouseBinding& binding);
void from_json(const nlohmann::json& json, KeyboardMouseBinding& binding);
void to_json(nlohmann::json& json, const GamepadBinding& binding);
void from_json(const nlohmann::json& json, GamepadBinding& binding);
void to_json(nlohmann::json& json, const ActionBinding& binding);
void from_json(const nlohmann::json& json, ActionBinding& binding);
// An array of [action, binding] pairs in ascending action order. Reading replaces the
// whole map; of two entries for one action the first counts.
void to_json(nlohmann::json& json, const BindingMap& map);
void from_json(const nlohmann::json& json, BindingMap& map);
