// The settings file: whatever the text, reading it either fails with an
// exception (and the program falls back to the defaults) or gives settings
// that save and read back unchanged.

#include "FuzzSupport.hpp"
#include "services/SettingsFile.hpp"

#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AppSettings_StorageModel settings;
    try
    {
        settings = parseSettings(hedfuzz::asText(data, size));
    }
    catch (const std::exception&)
    {
        return 0;
    }
    const std::string saved = settingsToText(settings);
    AppSettings_StorageModel reread;
    try
    {
        reread = parseSettings(saved);
    }
    catch (const std::exception&)
    {
        hedfuzz::fail("saved settings are rejected");
    }
    if (!(reread == settings))
        hedfuzz::fail("saved settings read back differently");
    if (settingsToText(reread) != saved)
        hedfuzz::fail("saving again gives another text");
    return 0;
}
