/*
 * Builds the default binding tables, checks that the menu actions have an input, and converts
 * bindings to and from the settings file's JSON through the library's to_json and from_json hooks.
 * Writing nests outward: each part becomes an object with type and value fields, an action binding
 * becomes a two-element array of its parts, and a table becomes an array of [action, binding]
 * pairs. Reading walks the same nesting with the jsonnumbers checks, and each binding object
 * passes through bindingKind first.
 */
#include "services/InputBindings.hpp"

#include "services/JsonNumbers.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

using jsonnumbers::Booleans;
using jsonnumbers::readInteger;
using nlohmann::json;

namespace
{

// The SFML key codes of the default tables.
constexpr std::int32_t keyA = 0;
constexpr std::int32_t keyD = 3;
constexpr std::int32_t keyEscape = 36;
constexpr std::int32_t keySpace = 57;
constexpr std::int32_t axisX = 0;
constexpr std::int32_t axisY = 1;
constexpr std::int32_t negativeHalf = 0;
constexpr std::int32_t positiveHalf = 1;

// The none part of the tables below; the default of either variant is a key or a button, not
// monostate.
constexpr std::monostate none;

// An action binding counts as an input when at least one of its two parts is not none, whatever
// code that part holds.
bool hasInput(const ActionBinding& binding)
{
    return !std::holds_alternative<std::monostate>(binding.keyboardMouse) ||
           !std::holds_alternative<std::monostate>(binding.gamepad);
}

bool hasInput(const BindingMap& map, InputAction action)
{
    const auto found = map.find(action);
    return found != map.end() && hasInput(found->second);
}

// The kind of a binding object, or nothing when the object names no kind at all.
std::optional<std::string> bindingKind(const json& object)
{
    // A non-object, or an object without a type field, is not an error here; each from_json then
    // returns without touching its target.
    if (!object.is_object() || !object.contains("type"))
        return std::nullopt;
    const json& type = object.at("type");
    if (!type.is_string())
        throw json::type_error::create(
            302, std::string("binding type must be string, but is ") + type.type_name(), &type);
    return type.get<std::string>();
}

} // namespace

BindingMap BindingSettings::defaultIngameBindings()
{
    return {
        {InputAction::RunLeft, {KeyboardKey{keyA}, GamepadAxisBinding{axisX, negativeHalf}}},
        {InputAction::RunRight, {KeyboardKey{keyD}, GamepadAxisBinding{axisX, positiveHalf}}},
        {InputAction::Jump, {KeyboardKey{keySpace}, JoystickButton{0}}},
    };
}

BindingMap BindingSettings::defaultMenuBindings()
{
    return {
        {InputAction::Back, {KeyboardKey{keyEscape}, JoystickButton{6}}},
        {InputAction::Confirm, {none, JoystickButton{0}}},
        {InputAction::CursorUp, {none, GamepadAxisBinding{axisY, negativeHalf}}},
        {InputAction::CursorDown, {none, GamepadAxisBinding{axisY, positiveHalf}}},
        {InputAction::CursorLeft, {none, GamepadAxisBinding{axisX, negativeHalf}}},
        {InputAction::CursorRight, {none, GamepadAxisBinding{axisX, positiveHalf}}},
        {InputAction::MenuCycleLeft, {none, JoystickButton{4}}},
        {InputAction::MenuCycleRight, {none, JoystickButton{5}}},
    };
}

bool isBound(const BindingSettings& bindings, InputAction action)
{
    return hasInput(bindings.ingameBindings, action) || hasInput(bindings.menuBindings, action);
}

std::optional<InputAction> findUnboundMenuAction(const BindingSettings& bindings)
{
    // The search reports in this order: with both Back and Confirm unbound, Back is returned.
    constexpr std::array required{InputAction::Back,          InputAction::Confirm,
                                  InputAction::CursorUp,      InputAction::CursorDown,
                                  InputAction::CursorLeft,    InputAction::CursorRight,
                                  InputAction::MenuCycleLeft, InputAction::MenuCycleRight};
    for (const InputAction action : required)
    {
        if (!isBound(bindings, action))
            return action;
    }
    return std::nullopt;
}

void to_json(json& out, const KeyboardMouseBinding& binding)
{
    if (const auto* key = std::get_if<KeyboardKey>(&binding))
        out = json{{"type", "key"}, {"value", key->code}};
    else if (const auto* button = std::get_if<MouseButton>(&binding))
        out = json{{"type", "mouse"}, {"value", button->code}};
    else
        out = json{{"type", "none"}};
}

void from_json(const json& in, KeyboardMouseBinding& binding)
{
    const auto kind = bindingKind(in);
    if (!kind)
        return;
    // Booleans count as numbers here, so a value of true reads as key code 1; an unknown kind
    // string leaves the binding unchanged, and a missing value field throws from at.
    if (*kind == "key")
        binding = KeyboardKey{readInteger<std::int32_t>(in.at("value"), Booleans::AsNumbers)};
    else if (*kind == "mouse")
        binding = MouseButton{readInteger<std::int32_t>(in.at("value"), Booleans::AsNumbers)};
    else if (*kind == "none")
        binding = none;
}

void to_json(json& out, const GamepadBinding& binding)
{
    if (const auto* button = std::get_if<JoystickButton>(&binding))
        out = json{{"type", "btn"}, {"value", button->number}};
    else if (const auto* axis = std::get_if<GamepadAxisBinding>(&binding))
        out = json{{"type", "axis"}, {"value", json::array({axis->axis, axis->direction})}};
    else
        out = json{{"type", "none"}};
}

void from_json(const json& in, GamepadBinding& binding)
{
    const auto kind = bindingKind(in);
    if (!kind)
        return;
    if (*kind == "btn")
    {
        // Read as unsigned, so a negative button number is rejected rather than wrapped.
        binding = JoystickButton{readInteger<std::uint32_t>(in.at("value"), Booleans::AsNumbers)};
    }
    else if (*kind == "axis")
    {
        const json& value = in.at("value");
        if (!value.is_array())
            throw json::type_error::create(
                302, std::string("axis binding must be array, but is ") + value.type_name(), &value);
        // Only the first two elements are read; a shorter array throws from at, and booleans are
        // rejected for both numbers.
        binding = GamepadAxisBinding{readInteger<std::int32_t>(value.at(0), Booleans::Rejected),
                                     readInteger<std::int32_t>(value.at(1), Booleans::Rejected)};
    }
    else if (*kind == "none")
    {
        binding = none;
    }
}

void to_json(json& out, const ActionBinding& binding)
{
    json keyboardMouse;
    json gamepad;
    to_json(keyboardMouse, binding.keyboardMouse);
    to_json(gamepad, binding.gamepad);
    out = json::array({std::move(keyboardMouse), std::move(gamepad)});
}

void from_json(const json& in, ActionBinding& binding)
{
    if (!in.is_array())
        throw json::type_error::create(
            302, std::string("action binding must be array, but is ") + in.type_name(), &in);
    // The gamepad part is read first, so its errors are the ones reported.
    from_json(in.at(1), binding.gamepad);
    from_json(in.at(0), binding.keyboardMouse);
}

void to_json(json& out, const BindingMap& map)
{
    // std::map iterates in ascending key order, which sets the order of the written array; an
    // empty map writes an empty array.
    out = json::array();
    for (const auto& [action, binding] : map)
    {
        json pair;
        to_json(pair, binding);
        out.push_back(json::array({static_cast<std::int32_t>(action), std::move(pair)}));
    }
}

void from_json(const json& in, BindingMap& map)
{
    if (!in.is_array())
        throw json::type_error::create(
            302, std::string("binding table must be array, but is ") + in.type_name(), &in);
    // The map is cleared before any entry is checked, so an exception part way through leaves only
    // the entries read up to that point.
    map.clear();
    for (const json& element : in)
    {
        if (!element.is_array())
            throw json::type_error::create(
                302, std::string("binding entry must be array, but is ") + element.type_name(), &element);
        // Starts from the default-constructed binding, so a part of unknown kind becomes key code
        // 0 or gamepad button 0 rather than none: [3, [{type: foo}, {type: none}]] binds
        // CursorDown to key code 0 with no gamepad input.
        ActionBinding binding;
        from_json(element.at(1), binding);
        // The binding is read before the action number, so its errors are reported first; the
        // number is cast without a range check, and an unknown action is stored like any other.
        const auto action =
            static_cast<InputAction>(readInteger<std::int32_t>(element.at(0), Booleans::Rejected));
        // emplace does nothing when the action is already present, which is why the first of two
        // duplicate entries wins.
        map.emplace(action, binding);
    }
}
