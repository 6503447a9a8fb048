/*
 * Resolves both binding tables into one map of per-action inputs at construction, then answers
 * each query by polling the devices interface for gamepad 0. The only state kept between queries
 * is the held flag that isNewPress stores per action. readValue and isNewPress share the digital
 * and axis tests, the cursor, back, confirm and menu-cycle queries are built on them, and the
 * touch queries reach the touch controls only while that pointer is set.
 */
#include "services/InputController.hpp"

#include "services/TouchControls.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

namespace
{

// Each sentinel equals the matching ResolvedBinding default, so an input that apply never set is
// skipped without asking the devices.
constexpr int noKey = -1;
constexpr int noMouseButton = 5;
constexpr int noAxis = 8;
constexpr int noJoystickButton = 32;

// Held, for a new press, means an axis pushed past half way.
constexpr float pressThreshold = 0.5f;

void apply(std::map<InputAction, ResolvedBinding>& resolved, InputAction action, const ActionBinding& binding)
{
    // Only an input that is actually bound creates the entry, so an action that is
    // none in both parts stays unbound.
    auto entry = [&]() -> ResolvedBinding&
    {
        return resolved[action];
    };

    // A none part leaves whatever an earlier table set, and only inputs of the same kind overwrite
    // each other: an action with key A in-game and mouse button 1 in the menu resolves to both,
    // and either one counts.
    if (const auto* key = std::get_if<KeyboardKey>(&binding.keyboardMouse))
        entry().key = key->code;
    else if (const auto* button = std::get_if<MouseButton>(&binding.keyboardMouse))
        entry().mouseButton = button->code;

    if (const auto* button = std::get_if<JoystickButton>(&binding.gamepad))
    {
        entry().joystickButton = static_cast<int>(button->number);
    }
    else if (const auto* axis = std::get_if<GamepadAxisBinding>(&binding.gamepad))
    {
        ResolvedBinding& resolvedBinding = entry();
        resolvedBinding.joystickAxis = axis->axis;
        resolvedBinding.axisDirection = axis->direction;
    }
}

} // namespace

InputController::InputController(const BindingSettings& bindings, const InputDevices& devices)
    : devices(&devices)
{
    for (const auto& [action, binding] : bindings.ingameBindings)
        apply(resolvedBindings, action, binding);
    for (const auto& [action, binding] : bindings.menuBindings)
        apply(resolvedBindings, action, binding);
}

bool InputController::isDigitalInputDown(const ResolvedBinding& binding) const
{
    return (binding.mouseButton != noMouseButton && devices->isMouseButtonPressed(binding.mouseButton)) ||
           (binding.key != noKey && devices->isKeyPressed(binding.key)) ||
           (binding.joystickButton != noJoystickButton &&
            devices->isJoystickButtonPressed(joystickIndex, binding.joystickButton));
}

float InputController::axisValue(const ResolvedBinding& binding) const
{
    if (binding.joystickAxis == noAxis)
        return 0.f;
    // The device range of -100 to 100 becomes -1 to 1, and the direction picks one half; any other
    // direction value gives 0. Example: -35 with direction 0 gives 0.35, with direction 1 it gives
    // 0; 8 gives 0.08, below the 0.1 dead zone, so 0.
    const float position = devices->getJoystickAxisPosition(joystickIndex, binding.joystickAxis) / 100.f;
    float halfValue = 0.f;
    if (binding.axisDirection == 1)
        halfValue = std::clamp(position, 0.f, 1.f);
    else if (binding.axisDirection == 0)
        halfValue = std::clamp(position, -1.f, 0.f);
    const float magnitude = std::abs(halfValue);
    return magnitude < deadZone ? 0.f : magnitude;
}

float InputController::readValue(InputAction action) const
{
    const ResolvedBinding& binding = resolvedBindings.at(action);
    // A digital input wins outright with 1, so a held key hides a partly pushed axis.
    if (isDigitalInputDown(binding))
        return 1.f;
    return devices->isJoystickConnected(joystickIndex) ? axisValue(binding) : 0.f;
}

bool InputController::isNewPress(InputAction action)
{
    ResolvedBinding& binding = resolvedBindings.at(action);
    // Unlike readValue, this reads the axis without asking whether the gamepad is connected. Each
    // call updates wasPressed, so a second query about the same held action returns false.
    const bool held = isDigitalInputDown(binding) || axisValue(binding) > pressThreshold;
    if (!held)
    {
        binding.wasPressed = false;
        return false;
    }
    if (binding.wasPressed)
        return false;
    binding.wasPressed = true;
    return true;
}

sf::Vector2f InputController::getCursorDirection() const
{
    return {readValue(InputAction::CursorRight) - readValue(InputAction::CursorLeft),
            readValue(InputAction::CursorDown) - readValue(InputAction::CursorUp)};
}

sf::Vector2f InputController::getTouchStickOffset() const
{
    return touchControls ? touchControls->getStickOffset() : sf::Vector2f();
}

bool InputController::isBackPressed()
{
    if (isNewPress(InputAction::Back))
        return true;
    return touchControls && touchControls->isBackButtonPressed();
}

bool InputController::isConfirmPressed()
{
    return isNewPress(InputAction::Confirm);
}

bool InputController::isMenuCycleLeftPressed()
{
    return isNewPress(InputAction::MenuCycleLeft);
}

bool InputController::isMenuCycleRightPressed()
{
    return isNewPress(InputAction::MenuCycleRight);
}

bool InputController::isTutorialButtonPressed()
{
    return touchControls && touchControls->isTutorialButtonPressed();
}

bool InputController::isGalleryButtonPressed()
{
    return touchControls && touchControls->isGalleryButtonPressed();
}
