#include "ResidentDriver.hpp"

#include <cstddef>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <string_view>
#include <vector>

namespace
{

int collectDriver(dl_phdr_info* info, std::size_t, void* drivers)
{
    const std::string_view name = info->dlpi_name;
    if (name.ends_with("_dri.so"))
        static_cast<std::vector<std::string>*>(drivers)->emplace_back(name);
    return 0;
}

} // namespace

void hedfuzz::keepGraphicsDriverResident()
{
    // Collected first: dlopen takes the loader's lock, which dl_iterate_phdr holds
    // while it calls back.
    std::vector<std::string> drivers;
    dl_iterate_phdr(collectDriver, &drivers);
    // RTLD_NOLOAD loads nothing new; RTLD_NODELETE makes Mesa's own dlclose
    // leave the driver where it is.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
