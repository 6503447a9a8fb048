/*
 * Checks the order in which userConfigFolder chooses a folder: an absolute XDG_CONFIG_HOME first,
 * then HOME with .config, then the home directory from the user's password entry with .config.
 */
#include "platform/ConfigFolder.hpp"

#include "support/ScopedVariable.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace
{

using hedtest::ScopedVariable;

TEST(UserConfigFolder, PrefersXdgThenHomeThenTheAccountEntry)
{
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const std::filesystem::path accountConfig = std::filesystem::path(account->pw_dir) / ".config";

    struct Case
    {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // A nullptr leaves the variable unset; empty or relative XDG values are passed over, and an
    // empty or unset HOME falls through to the account entry.
    const Case cases[] = {
        {"/x/config", "/h", "/x/config"},  {nullptr, "/h", "/h/.config"},
        {"", "/h", "/h/.config"},          {"relative/config", "/h", "/h/.config"},
        {nullptr, nullptr, accountConfig}, {nullptr, "", accountConfig},
    };
    for (const Case& c : cases)
    {
        const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(platform::userConfigFolder(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

} // namespace
