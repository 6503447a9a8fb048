#pragma once

// One test of this same test program run again in a child process, for what a
// library sets up once per process from its environment (OpenAL reads its
// configuration only once).

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace hedtest
{

// Runs only the test `testName` ("Suite.Test") in a child and waits for it to
// end. Its environment is this one's without the variables whose names start
// with `replacedPrefix`, and with `environment` added; its error stream goes
// to `errorFile` when one is given, to this one's otherwise. The exit code, or
// 128 plus the signal that ended it; throws when it cannot be started.
inline int runTestInChild(const std::string& testName, const std::string& replacedPrefix,
                          const std::map<std::string, std::string>& environment,
                          const std::filesystem::path& errorFile = {})
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!std::string_view(*variable).starts_with(replacedPrefix))
            variables.emplace_back(*variable);
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + testName;
    std::vector<char*> argv{program.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot run " + testName + " in a child: " + std::strerror(spawned));
    int status = 0;
    while (waitpid(child, &status, 0) == -1)
        if (errno != EINTR)
            throw std::runtime_error("lost the child running " + testName + ": " + std::strerror(errno));
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace hedtest
