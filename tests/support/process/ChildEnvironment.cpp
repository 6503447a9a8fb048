/*
 * Builds a child process's environment: currentEnvironment copies this process's NAME=value
 * entries, and childEnvironment keeps those whose name neither starts with removedPrefix nor is
 * overridden, then appends each override in name order.
 */
#include "support/process/ChildEnvironment.hpp"

extern char** environ;

namespace hedtest
{

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

std::vector<std::string> childEnvironment(const std::vector<std::string>& inherited,
                                          const std::map<std::string, std::string>& overrides,
                                          std::string_view removedPrefix)
{
    std::vector<std::string> result;
    for (const std::string& entry : inherited)
    {
        // An entry without '=' gives npos here, so the whole entry counts as its name.
        const std::string name = entry.substr(0, entry.find('='));
        // An empty prefix removes nothing.
        const bool removed = !removedPrefix.empty() && name.starts_with(removedPrefix);
        if (!removed && !overrides.contains(name))
            result.push_back(entry);
    }
    for (const auto& [name, value] : overrides)
        result.push_back(name + "=" + value);
    return result;
}

} // namespace hedtest
