#include "services/SettingsFile.hpp"

#include "framework/Readers.hpp"
#include "platform/AtomicFile.hpp"
#include "platform/ConfigFolder.hpp"

#include <SFML/System/Err.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>
#include <system_error>

const std::filesystem::path settingsFileName = "settings.json";

namespace
{

// Rejected files are kept beside the settings file as "settings.json.bak", then
// ".bak.1", ".bak.2" and so on: each under a name of its own, so that no rejected
// file ever replaces another. Past this many the player has to clear some away
// before the program writes the settings file again.
constexpr int keptFileLimit = 1000;

std::filesystem::path keptPathFor(const std::filesystem::path& path, int generation)
{
    std::filesystem::path kept = path;
    kept += ".bak";
    if (generation > 0)
        kept += "." + std::to_string(generation);
    return kept;
}

struct KeptFile
{
    enum class How
    {
        Copied,
        AlreadyKept,
        Moved,
    };

    How how;
    std::filesystem::path where;
};

// Keeps a file that was rejected, so that what the player had (the cleared
// scenarios above all) can still be recovered by hand after the next save. A copy
// leaves the file in place; a file that cannot be read is moved aside. A copy of
// the same bytes kept before counts, so a file rejected at every start is kept once.
std::expected<KeptFile, std::string> keepRejectedFile(const std::filesystem::path& path)
{
    const auto content = yiv::readFileToString(path);
    // The copy is as private as the file was.
    std::error_code statusError;
    auto permissions = std::filesystem::status(path, statusError).permissions();
    if (statusError || permissions == std::filesystem::perms::unknown)
        permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    permissions &= std::filesystem::perms::all;
    for (int generation = 0; generation < keptFileLimit; ++generation)
    {
        const std::filesystem::path kept = keptPathFor(path, generation);
        const auto status = std::filesystem::symlink_status(kept, statusError);
        if (std::filesystem::exists(status))
        {
            if (content && std::filesystem::is_regular_file(status))
            {
                const auto keptBefore = yiv::readFileToString(kept);
                if (keptBefore && *keptBefore == *content)
                    return KeptFile{KeptFile::How::AlreadyKept, kept};
            }
            continue;
        }
        const auto made = content ? platform::createNewFile(kept, *content, permissions)
                                  : platform::renameWithoutReplacing(path, kept);
        if (made)
            return KeptFile{content ? KeptFile::How::Copied : KeptFile::How::Moved, kept};
        if (made.error() != std::errc::file_exists)
            return std::unexpected("'" + kept.string() + "': " + made.error().message());
    }
    return std::unexpected(fmt::format("'{}' and the {} names after it are all taken",
                                       keptPathFor(path, 0).string(), keptFileLimit - 1));
}

void reportKept(const std::expected<KeptFile, std::string>& kept)
{
    if (!kept)
    {
        sf::err() << "Could not keep the rejected settings file: " << kept.error()
                  << ". It is left as it is, and the settings are not saved over it." << std::endl;
        return;
    }
    switch (kept->how)
    {
    case KeptFile::How::Copied:
        sf::err() << "The rejected settings file is kept as '" << kept->where.string() << "'." << std::endl;
        break;
    case KeptFile::How::AlreadyKept:
        sf::err() << "The rejected settings file was kept before as '" << kept->where.string() << "'."
                  << std::endl;
        break;
    case KeptFile::How::Moved:
        sf::err() << "The rejected settings file was moved to '" << kept->where.string() << "'." << std::endl;
        break;
    }
}

// Something is there, or it cannot be told that nothing is.
bool mayExist(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error) || error;
}

// Whether the file there is one the program would reject: one it cannot read or
// whose settings it cannot use.
bool isRejected(const std::filesystem::path& path)
{
    const auto text = yiv::readTextFile(path);
    if (!text)
        return true;
    try
    {
        parseSettings(*text);
        return false;
    }
    catch (const std::exception&)
    {
        return true;
    }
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
        if (mayExist(path))
            reportKept(keepRejectedFile(path));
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
    reportKept(keepRejectedFile(path));
    return AppSettings_StorageModel();
}

std::string settingsToText(const AppSettings_StorageModel& settings)
{
    const nlohmann::json document = settings;
    return document.dump(4, ' ', false, nlohmann::json::error_handler_t::strict);
}

std::expected<void, std::string> saveSettings(const AppSettings& settings)
{
    const auto fail = [](const std::string& reason) -> std::expected<void, std::string>
    {
        sf::err() << reason << std::endl;
        return std::unexpected(reason);
    };
    try
    {
        // The file there may have been rejected and not kept at the start, or
        // broken since: it is kept before anything replaces it.
        const std::filesystem::path path = getSettingsFolder() / settingsFileName;
        if (mayExist(path) && isRejected(path))
        {
            const auto kept = keepRejectedFile(path);
            if (!kept)
                return fail("Could not save the settings: the file there was rejected and cannot be kept (" +
                            kept.error() + "), so it is left as it is.");
            if (kept->how != KeptFile::How::AlreadyKept)
                reportKept(kept);
        }
        if (auto written = writeSettingsFile(settingsFileName, settingsToText(toStorageModel(settings)));
            !written)
            return fail("Could not save the settings: " + written.error().message);
        return {};
    }
    catch (const std::exception& exception)
    {
        return fail(std::string("Could not save the settings: ") + exception.what());
    }
}
