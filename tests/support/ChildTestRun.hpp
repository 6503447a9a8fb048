#pragma once

// One test of this same test program run again in a child process, for what a
// library sets up once per process from its environment (OpenAL reads its
// configuration only once).

#include "support/process/ChildProcess.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace hedtest
{

// Runs only the test `testName` ("Suite.Test") in a child and waits for it to
// end. Its environment is this one's without the variables whose names begin
// with `replacedPrefix` (none when it is empty), with `environment` laid over
// it; its error stream goes to `errorFile` when one is given, to this one's
// otherwise. The exit code, or 128 plus the signal that ended it; throws when
// it cannot be started.
inline int runTestInChild(const std::string& testName, const std::string& replacedPrefix,
                          const std::map<std::string, std::string>& environment,
                          const std::filesystem::path& errorFile = {})
{
    Launch launch;
    launch.program = "/proc/self/exe";
    launch.arguments = {"--gtest_filter=" + testName};
    launch.environment = environment;
    launch.removedPrefix = replacedPrefix;
    launch.errorFile = errorFile;
    return ChildProcess(launch).wait();
}

} // namespace hedtest
