/*
 * Starts a program with posix_spawn after setting up its working folder, its output and error
 * files, an optional extra descriptor and a merged environment, then follows it by polling waitpid
 * without blocking. isRunning reaps the process once and keeps its exit code, which waitForExit
 * and stop rely on. stop, which the destructor calls, sends SIGTERM and turns to SIGKILL after
 * three seconds. Peak memory is read from /proc while the process is there.
 */
#include "e2e/harness/ChildProcess.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e
{

namespace
{

// Keeps spawn's C structures and the strings they point into alive together.
class SpawnActions
{
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    void redirect(int descriptor, const std::filesystem::path& file)
    {
        // An empty path sends the stream to /dev/null. O_TRUNC makes each file anew, with mode
        // 0644.
        paths.push_back(file.empty() ? std::string("/dev/null") : file.string());
        posix_spawn_file_actions_addopen(&actions, descriptor, paths.back().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }

    posix_spawn_file_actions_t actions;

private:
    // A list keeps the addresses that spawn holds on to.
    std::list<std::string> paths;
};

// An override replaces any inherited entry of the same name, the name being the text before the
// first '='. With PATH inherited and PATH overridden, only the override is kept; overrides come
// last, in the map's name order.
std::vector<std::string> environmentFor(const std::map<std::string, std::string>& overrides)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (!overrides.contains(name))
            result.push_back(text);
    }
    for (const auto& [name, value] : overrides)
        result.push_back(name + "=" + value);
    return result;
}

// The pointers point into `strings`, which must outlive them and not grow; the trailing null ends
// the list for spawn.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

int exitCodeOf(int status)
{
    // A normal exit gives its code; a signal gives 128 plus its number, so SIGTERM (15) gives 143;
    // anything else gives -1.
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

ChildProcess::ChildProcess(const Launch& launch)
{
    SpawnActions spawnActions;
    const std::string folder = launch.workingFolder.string();
    // Spawn's actions run in order, so the change of folder comes first and relative output and
    // error paths are opened from the working folder.
    posix_spawn_file_actions_addchdir_np(&spawnActions.actions, folder.c_str());
    spawnActions.redirect(STDOUT_FILENO, launch.outputFile);
    spawnActions.redirect(STDERR_FILENO, launch.errorFile);
    if (launch.passedDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&spawnActions.actions, launch.passedDescriptor, 3);

    std::vector<std::string> arguments{launch.program.string()};
    arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environment = environmentFor(launch.environment);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(environment);

    // posix_spawn does not search PATH for the program, and it returns its error number instead of
    // setting errno.
    const int error = posix_spawn(&processId, arguments.front().c_str(), &spawnActions.actions, nullptr,
                                  argv.data(), envp.data());
    if (error != 0)
        throw std::runtime_error("cannot start " + launch.program.string() + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess()
{
    stop();
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (isRunning())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The exit code is the one isRunning stored when it reaped the process.
    return exitCode;
}

bool ChildProcess::isRunning()
{
    // Once reaped, the stored code is the answer, as the process can be waited for only once.
    if (exitCode)
        return false;
    int status = 0;
    const pid_t result = waitpid(processId, &status, WNOHANG);
    if (result == 0)
        return true;
    // When waitpid fails, -1 is stored, so the process counts as ended from then on.
    exitCode = result == processId ? exitCodeOf(status) : -1;
    return false;
}

std::optional<std::size_t> ChildProcess::peakResidentKiB() const
{
    std::ifstream status("/proc/" + std::to_string(processId) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6));
    return std::nullopt;
}

void ChildProcess::stop()
{
    // A process that has already ended is left alone.
    if (!isRunning())
        return;
    kill(processId, SIGTERM);
    if (waitForExit(std::chrono::seconds(3)))
        return;
    kill(processId, SIGKILL);
    waitForExit(std::chrono::seconds(3));
}

} // namespace e2e
