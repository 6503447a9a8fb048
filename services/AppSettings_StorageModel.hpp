#pragma once

#include "services/InputBindings.hpp"
#include "services/Language.hpp"

#include <SFML/System/Vector2.hpp>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <set>
#include <string>

// The settings as "settings.json" stores them, with the built-in defaults.

struct AudioSettings
{
    float soundVolume = 50.f; // percent
    float musicVolume = 50.f; // percent
    Language language = Language::English;
    bool operator==(const AudioSettings&) const = default;
};

struct VideoSettings
{
    VideoSettings();

    sf::Vector2u resolution; // the desktop's size when the defaults are made
    bool fullscreen = true;
    float uiScale = 1.f;
    bool operator==(const VideoSettings&) const = default;
};

struct InputSettings
{
    float cursorSpeed = 500.f;    // window pixels per second
    float gamepadDeadzone = 10.f; // kept in the file only; the input mapping uses its own
    bool showTouchControls = false;
    bool operator==(const InputSettings&) const = default;
};

struct SaveSettings
{
    // The compact JSON text of each scenario won at least once, quotes included.
    std::set<std::string> clearedScenarioNames;
    bool operator==(const SaveSettings&) const = default;
};

struct AppSettings_StorageModel
{
    AudioSettings audio;
    VideoSettings video;
    InputSettings input;
    BindingSettings bindings;
    SaveSettings save;
    bool operator==(const AppSettings_StorageModel&) const = default;
};

// JSON form: the five sections as objects under "audio", "video", "input",
// "bindings" and "save". Reading needs every key and throws the JSON library's
// exceptions for a missing key or a value of the wrong type; unknown keys are
// ignored.
void to_json(nlohmann::json& json, const AppSettings_StorageModel& settings);
void from_json(const nlohmann::json& json, AppSettings_StorageModel& settings);

// Why a converted document must not be used, or nothing when it may: a language
// without texts, or a menu action with no input, would stop the program later.
std::optional<std::string> findSettingsProblem(const AppSettings_StorageModel& settings);
