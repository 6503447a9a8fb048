#include "services/SettingsFile.hpp"

#include "framework/Readers.hpp"
#include "platform/AtomicFile.hpp"
#include "platform/ConfigFolder.hpp"

#include <SFML/System/Err.hpp>
#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>
#include <system_error>

const std::filesystem::path settingsFileName = "settings.json";

namespace
{

std::filesystem::path backupPathFor(const std::filesystem::path& path)
{
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

// Keeps a file that was rejected, so that what the player had (the cleared
// scenarios above all) can still be recovered by hand after the next save. A copy
// leaves the file in place; a file that cannot be read can still be moved aside.
void keepRejectedFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    const std::filesystem::path backup = backupPathFor(path);
    if (std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, error))
    {
        sf::err() << "The rejected settings file is kept as '" << backup.string() << "'." << std::endl;
        return;
    }
    std::error_code renameError;
    std::filesystem::rename(path, backup, renameError);
    if (!renameError)
    {
        sf::err() << "The rejected settings file was moved to '" << backup.string() << "'." << std::endl;
        return;
    }
    sf::err() << "Could not keep the rejected settings file as '" << backup.string()
              << "': " << error.message() << std::endl;
}

} // namespace

std::filesystem::path getSettingsFolder()
{
    return platform::userConfigFolder() / "HollowEstateDreads";
}

std::expected<std::string, yiv::Error> readSettingsFile(const std::filesystem::path& fileName)
{
    return yiv::readTextFile(getSettingsFolder() / fileName);
}

std::expected<void, yiv::Error> writeSettingsFile(const std::filesystem::path& fileName,
                                                  std::string_view text)
{
    const std::filesystem::path folder = getSettingsFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return std::unexpected(
            yiv::Error("Could not create the settings folder '" + folder.string() + "': " + error.message()));
    if (auto replaced = platform::replaceFileAtomically(folder / fileName, text); !replaced)
        return std::unexpected(yiv::Error(replaced.error()));
    return {};
}

AppSettings_StorageModel parseSettings(std::string_view text)
{
    // Strict: one value and nothing after it but white space, no comments.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, true, false);
    auto settings = document.get<AppSettings_StorageModel>();
    if (const auto problem = findSettingsProblem(settings))
        throw std::runtime_error("Unusable settings: " + *problem);
    return settings;
}

AppSettings_StorageModel loadSettings(const std::filesystem::path& fileName)
{
    const std::filesystem::path path = getSettingsFolder() / fileName;
    const auto text = readSettingsFile(fileName);
    if (!text)
    {
        sf::err() << text.error().message << std::endl;
        // A file that is there but cannot be read would otherwise be replaced unseen.
        keepRejectedFile(path);
        return AppSettings_StorageModel();
    }
    try
    {
        return parseSettings(*text);
    }
    catch (const std::exception& exception)
    {
        sf::err() << exception.what() << std::endl;
    }
    keepRejectedFile(path);
    return AppSettings_StorageModel();
}

std::string settingsToText(const AppSettings_StorageModel& settings)
{
    const nlohmann::json document = settings;
    return document.dump(4, ' ', false, nlohmann::json::error_handler_t::strict);
}

bool saveSettings(const AppSettings& settings)
{
    try
    {
        if (auto written = writeSettingsFile(settingsFileName, settingsToText(toStorageModel(settings)));
            !written)
        {
            sf::err() << "Could not save the settings: " << written.error().message << std::endl;
            return false;
        }
        return true;
    }
    catch (const std::exception& exception)
    {
        sf::err() << "Could not save the settings: " << exception.what() << std::endl;
        return false;
    }
}
