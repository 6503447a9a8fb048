#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace hedtest
{

// What a child process is started with.
struct Launch
{
    std::filesystem::path program;
    std::vector<std::string> arguments;
    // This process's working folder when empty.
    std::filesystem::path workingFolder;
    // The environment is this process's own without the variables whose names
    // begin with `removedPrefix` (none when it is empty), with `environment`
    // laid over it (see childEnvironment).
    std::map<std::string, std::string> environment;
    std::string removedPrefix;
    // Where the child's standard output and error go, each file made anew (one
    // file for both when they name the same); this process's own when empty.
    std::filesystem::path outputFile;
    std::filesystem::path errorFile;
    // A descriptor of ours that the child gets as descriptor 3, or -1.
    int passedDescriptor = -1;
};

// A process started by a test. It is killed when the object goes and has not
// been waited for, so a failed test leaves nothing running.
class ChildProcess
{
public:
    // Throws std::runtime_error when the program cannot be started, naming the
    // file or folder that could not be opened for it and why.
    explicit ChildProcess(const Launch& launch);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code once the process has ended, or 128 plus the signal that
    // ended it (-1 when that cannot be told); waits as long as that takes.
    int wait();

    // The same once the process has ended within `timeout`; nothing while it
    // still runs.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

    // True until the process has ended (it is reaped on the way).
    bool isRunning();

    // Ends the process: a polite signal first, then a hard one.
    void stop();

    pid_t pid() const { return processId; }

    // The most memory the process has held resident so far, in KiB; nothing
    // once it has ended.
    std::optional<std::size_t> peakResidentKiB() const;

private:
    pid_t processId = -1;
    std::optional<int> exitCode;
};

} // namespace hedtest
