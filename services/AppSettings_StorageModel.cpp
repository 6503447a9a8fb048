/*
 * Moves the storage model to and from its JSON document and checks a model that has been read
 * before it is used. to_json writes each section as a nested object, widening floats to double and
 * the language to a 32-bit integer. from_json reads the same keys back through strict readers and
 * hands the two binding tables to their own converters. findSettingsProblem then rejects a
 * language or a menu binding set the program cannot run with.
 */
#include "services/AppSettings_StorageModel.hpp"

#include "platform/DesktopResolution.hpp"
#include "services/JsonNumbers.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using jsonnumbers::Booleans;
using jsonnumbers::readFloat;
using jsonnumbers::readInteger;
using nlohmann::json;

namespace
{

// Names an action for the problem message only; an action outside the listed cases reads
// "unknown".
const char* actionName(InputAction action)
{
    switch (action)
    {
    case InputAction::Back:
        return "Back";
    case InputAction::Confirm:
        return "Confirm";
    case InputAction::CursorUp:
        return "CursorUp";
    case InputAction::CursorDown:
        return "CursorDown";
    case InputAction::CursorLeft:
        return "CursorLeft";
    case InputAction::CursorRight:
        return "CursorRight";
    case InputAction::MenuCycleLeft:
        return "MenuCycleLeft";
    case InputAction::MenuCycleRight:
        return "MenuCycleRight";
    default:
        return "unknown";
    }
}

// Throws the library's own type_error 302 with the value as context, so a wrong type here is
// reported like any other type mismatch the library finds.
bool readBool(const json& value)
{
    if (!value.is_boolean())
        throw json::type_error::create(302, std::string("type must be boolean, but is ") + value.type_name(),
                                       &value);
    return value.get<bool>();
}

} // namespace

// The default resolution is asked of the platform when the settings are constructed, so each
// defaulted model takes the desktop size of that moment.
VideoSettings::VideoSettings() : resolution(platform::desktopResolution())
{
}

void to_json(json& out, const AppSettings_StorageModel& settings)
{
    json ingame;
    json menu;
    to_json(ingame, settings.bindings.ingameBindings);
    to_json(menu, settings.bindings.menuBindings);
    out = json{
        {"audio",
         {{"soundVolume", static_cast<double>(settings.audio.soundVolume)},
          {"musicVolume", static_cast<double>(settings.audio.musicVolume)},
          {"language", static_cast<std::int32_t>(settings.audio.language)}}},
        {"video",
         {{"resolution", {{"x", settings.video.resolution.x}, {"y", settings.video.resolution.y}}},
          {"fullscreen", settings.video.fullscreen},
          {"uiScale", static_cast<double>(settings.video.uiScale)}}},
        {"input",
         {{"cursorSpeed", static_cast<double>(settings.input.cursorSpeed)},
          {"gamepadDeadzone", static_cast<double>(settings.input.gamepadDeadzone)},
          {"showTouchControls", settings.input.showTouchControls}}},
        {"bindings", {{"ingameBindings", std::move(ingame)}, {"menuBindings", std::move(menu)}}},
        {"save", {{"clearedScenarioNames", settings.save.clearedScenarioNames}}},
    };
}

void from_json(const json& in, AppSettings_StorageModel& settings)
{
    // Every field is overwritten, so nothing of an earlier value survives a read.
    const json& audio = in.at("audio");
    settings.audio.soundVolume = readFloat(audio.at("soundVolume"));
    settings.audio.musicVolume = readFloat(audio.at("musicVolume"));
    // Any 32-bit integer is accepted and cast; whether it names a language is left to
    // findSettingsProblem.
    settings.audio.language =
        static_cast<Language>(readInteger<std::int32_t>(audio.at("language"), Booleans::Rejected));

    const json& video = in.at("video");
    const json& resolution = video.at("resolution");
    settings.video.resolution.x = readInteger<unsigned>(resolution.at("x"), Booleans::AsNumbers);
    settings.video.resolution.y = readInteger<unsigned>(resolution.at("y"), Booleans::AsNumbers);
    // Read through readBool, so a 0 or 1 in the file is a type error, not a boolean.
    settings.video.fullscreen = readBool(video.at("fullscreen"));
    settings.video.uiScale = readFloat(video.at("uiScale"));

    const json& input = in.at("input");
    settings.input.cursorSpeed = readFloat(input.at("cursorSpeed"));
    settings.input.gamepadDeadzone = readFloat(input.at("gamepadDeadzone"));
    settings.input.showTouchControls = readBool(input.at("showTouchControls"));

    const json& bindings = in.at("bindings");
    from_json(bindings.at("ingameBindings"), settings.bindings.ingameBindings);
    from_json(bindings.at("menuBindings"), settings.bindings.menuBindings);

    // Read into a set, so the names come back sorted and duplicates collapse to one.
    settings.save.clearedScenarioNames =
        in.at("save").at("clearedScenarioNames").get<std::set<std::string>>();
}

std::optional<std::string> findSettingsProblem(const AppSettings_StorageModel& settings)
{
    // The language is checked first, so a model with both problems reports only the language.
    if (!isKnownLanguage(settings.audio.language))
        return fmt::format("language {} is not one of 0 (English), 1 (Czech) and 2 (Polish)",
                           static_cast<std::int32_t>(settings.audio.language));
    // Only the first unbound menu action found is reported, by number and name, as in "action N
    // (Confirm) has no input bound".
    if (const auto unbound = findUnboundMenuAction(settings.bindings))
        return fmt::format("action {} ({}) has no input bound", static_cast<std::int32_t>(*unbound),
                           actionName(*unbound));
    return std::nullopt;
}
