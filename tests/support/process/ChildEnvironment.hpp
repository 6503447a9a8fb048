#pragma once

// The environment a test hands to a process it starts.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hedtest
{

// This process's environment, as "NAME=value" entries.
std::vector<std::string> currentEnvironment();

// `inherited` ("NAME=value" entries) without the variables named in
// `overrides` and without those whose names begin with `removedPrefix`, then
// the overrides. An empty prefix removes nothing: a child left with no PATH or
// HOME fails in ways far from the cause.
std::vector<std::string> childEnvironment(const std::vector<std::string>& inherited,
                                          const std::map<std::string, std::string>& overrides,
                                          std::string_view removedPrefix);

} // namespace hedtest
