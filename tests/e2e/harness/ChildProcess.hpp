#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e
{

// What a child process is started with. The environment is this process's own
// with `environment` laid over it.
struct Launch
{
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingFolder = ".";
    std::map<std::string, std::string> environment;
    // Where the child's own standard output and error go (both files are made
    // anew); /dev/null when empty.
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
    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const Launch& launch);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code once the process has ended within `timeout`; nothing while
    // it still runs. A process ended by a signal reports 128 plus the signal.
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

} // namespace e2e
