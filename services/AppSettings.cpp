/*
 * Converts between the stored settings and the live AppSettings. The constructor copies each
 * stored section into its live field and wraps the two volumes with their callbacks;
 * toStorageModel reads the fields back.
 */
#include "services/AppSettings.hpp"

AppSettings::AppSettings(const AppSettings_StorageModel& stored, std::function<void(float)> onSoundVolume,
                         std::function<void(float)> onMusicVolume)
    : soundVolume(stored.audio.soundVolume, std::move(onSoundVolume)),
      musicVolume(stored.audio.musicVolume, std::move(onMusicVolume)), language(stored.audio.language),
      video(stored.video), input(stored.input), bindings(stored.bindings),
      clearedScenarioNames(stored.save.clearedScenarioNames)
{
}

AppSettings_StorageModel toStorageModel(const AppSettings& settings)
{
    // Only the volumes' plain values are stored; their callbacks stay behind.
    return AppSettings_StorageModel{
        .audio = {settings.soundVolume.value, settings.musicVolume.value, settings.language},
        .video = settings.video,
        .input = settings.input,
        .bindings = settings.bindings,
        .save = {settings.clearedScenarioNames},
    };
}
