#pragma once

#include "services/AppSettings_StorageModel.hpp"
#include "services/NotifyingFloat.hpp"

#include <functional>
#include <set>
#include <string>

// The live settings while the program runs: the stored fields, with the two
// volumes telling the audio players about every change. Screens read and change
// the fields directly.
struct AppSettings
{
    // Copies every field; each volume callback runs once right away.
    AppSettings(const AppSettings_StorageModel& stored, std::function<void(float)> onSoundVolume,
                std::function<void(float)> onMusicVolume);

    NotifyingFloat soundVolume;
    NotifyingFloat musicVolume;
    Language language;
    VideoSettings video;
    InputSettings input;
    BindingSettings bindings;
    std::set<std::string> clearedScenarioNames;
};

// The live settings as they are stored.
AppSettings_StorageModel toStorageModel(const AppSettings& settings);
