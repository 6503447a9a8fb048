// The binding tables inside the settings file: a JSON value either fails to
// read as a table with an exception or gives a table that writes and reads
// back unchanged.

#include "FuzzSupport.hpp"
#include "services/InputBindings.hpp"

#include <nlohmann/json.hpp>

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BindingMap bindings;
    try
    {
        from_json(nlohmann::json::parse(hedfuzz::asText(data, size)), bindings);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    nlohmann::json written;
    to_json(written, bindings);
    BindingMap reread;
    try
    {
        from_json(written, reread);
    }
    catch (const std::exception&)
    {
        hedfuzz::fail("written bindings are rejected");
    }
    if (reread != bindings)
        hedfuzz::fail("written bindings read back differently");
    return 0;
}
