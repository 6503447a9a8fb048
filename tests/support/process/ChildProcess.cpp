/*
 * Starts a test's child program with posix_spawn and follows it until it ends. The constructor
 * lets SpawnActions open the working folder and output files in this process and queue them as
 * file actions. It then builds the argument and environment arrays and spawns. wait, waitForExit
 * and isRunning all reap through waitpid and store the result in exitCode, so the process is
 * reaped once and later calls read that stored value. stop, which the destructor calls, asks the
 * child to end and then forces it.
 */
#include "support/process/ChildProcess.hpp"

#include "support/process/ChildEnvironment.hpp"
#include "support/process/Descriptor.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace hedtest
{

namespace
{

// The quoted path, then the system's text for the error number. For example, ENOENT gives
// "'out.log': No such file or directory".
std::string describe(const std::filesystem::path& path, int error)
{
    return "'" + path.string() + "': " + std::strerror(error);
}

// The file actions of one start. Whatever can fail for want of a file or a
// folder is opened here, in this process, so that the failure names it: a
// file action of the child's that fails comes back from posix_spawn as a bare
// error number, as if the program itself were missing.
class SpawnActions
{
public:
    // The program name is kept only for error messages. If init fails, the exception leaves before
    // any descriptor has been opened.
    explicit SpawnActions(std::string program) : program(std::move(program))
    {
        check(posix_spawn_file_actions_init(&actions), "prepare the start");
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    void enter(const std::filesystem::path& folder)
    {
        // O_CLOEXEC keeps the folder descriptor from outliving the exec. The child only needs it
        // for the fchdir action, which runs before the exec.
        const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0)
            fail("cannot enter the working folder " + describe(folder, errno));
        // keep holds the descriptor open until posix_spawn has run the fchdir action.
        check(posix_spawn_file_actions_addfchdir_np(&actions, keep(opened)), "enter " + folder.string());
    }

    // Gives the child, as `descriptor`, the file made anew at `file`. A file
    // named twice is opened once: two openings would each write from the
    // start, over each other.
    void redirect(int descriptor, const std::filesystem::path& file)
    {
        // Keys are compared as paths, element by element, so "out.log" and "./out.log" count as
        // two files.
        auto found = opened.find(file);
        if (found == opened.end())
        {
            // O_TRUNC empties a file left by an earlier run. The 0644 mode applies only when the
            // file is created.
            const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (made < 0)
                fail("cannot make " + describe(file, errno));
            found = opened.emplace(file, keep(made)).first;
        }
        pass(found->second, descriptor);
    }

    void pass(int ours, int childs)
    {
        check(posix_spawn_file_actions_adddup2(&actions, ours, childs),
              "pass descriptor " + std::to_string(ours) + " as " + std::to_string(childs));
    }

    posix_spawn_file_actions_t actions;

private:
    // Descriptor can be neither copied nor moved, so it is built in place. The list closes each
    // descriptor when SpawnActions goes, which is after posix_spawn has returned.
    int keep(int descriptor) { return descriptors.emplace_back(descriptor).get(); }

    void check(int error, const std::string& what) const
    {
        if (error != 0)
            fail("cannot " + what + ": " + std::strerror(error));
    }

    [[noreturn]] void fail(const std::string& reason) const
    {
        throw std::runtime_error("cannot start '" + program + "': " + reason);
    }

    std::string program;
    // Open until the start is over; a list keeps its elements in place.
    std::list<Descriptor> descriptors;
    std::map<std::filesystem::path, int> opened;
};

// The pointers point into `strings` and stay valid only while it is not changed. The closing null
// is the terminator that argv and envp need.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A child ended by SIGTERM (15) gives 143, and one ended by SIGKILL (9) gives 137. Any other
// status gives -1.
int exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

ChildProcess::ChildProcess(const Launch& launch)
{
    const std::string program = launch.program.string();
    SpawnActions spawnActions(program);
    if (!launch.workingFolder.empty())
        spawnActions.enter(launch.workingFolder);
    if (!launch.outputFile.empty())
        spawnActions.redirect(STDOUT_FILENO, launch.outputFile);
    if (!launch.errorFile.empty())
        spawnActions.redirect(STDERR_FILENO, launch.errorFile);
    if (launch.passedDescriptor >= 0)
        spawnActions.pass(launch.passedDescriptor, 3);

    // argv[0] is the program path as given.
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environment =
        childEnvironment(currentEnvironment(), launch.environment, launch.removedPrefix);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(environment);

    // posix_spawn does no PATH search, so `program` must be a path to the file. The error it
    // returns also covers file actions that failed in the child.
    const int error =
        posix_spawn(&processId, program.c_str(), &spawnActions.actions, nullptr, argv.data(), envp.data());
    if (error != 0)
        throw std::runtime_error("cannot start " + describe(program, error));
}

ChildProcess::~ChildProcess()
{
    stop();
}

int ChildProcess::wait()
{
    // After the child has been reaped, its id may not be waited for again, so the stored code is
    // returned.
    if (exitCode)
        return *exitCode;
    int status = 0;
    pid_t result = -1;
    do
        result = waitpid(processId, &status, 0);
    while (result == -1 && errno == EINTR);
    // A waitpid failure other than EINTR records -1, and every later call returns that -1.
    exitCode = result == processId ? exitCodeOf(status) : -1;
    return *exitCode;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // Polls every 10 ms. A zero timeout still checks once, so an already ended child gives its
    // code.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (isRunning())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // isRunning has stored the code while reaping, so it holds a value here.
    return exitCode;
}

bool ChildProcess::isRunning()
{
    if (exitCode)
        return false;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs.
    const pid_t result = waitpid(processId, &status, WNOHANG);
    if (result == 0)
        return true;
    exitCode = result == processId ? exitCodeOf(status) : -1;
    return false;
}

std::optional<std::size_t> ChildProcess::peakResidentKiB() const
{
    // A Linux /proc file, which no longer exists once the child is reaped. stoul skips the blanks
    // after "VmHWM:" and stops at " kB", so "VmHWM:   1234 kB" gives 1234.
    std::ifstream status("/proc/" + std::to_string(processId) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6));
    return std::nullopt;
}

// Takes up to about six seconds: three after SIGTERM, then three after SIGKILL.
void ChildProcess::stop()
{
    if (!isRunning())
        return;
    kill(processId, SIGTERM);
    if (waitForExit(std::chrono::seconds(3)))
        return;
    kill(processId, SIGKILL);
    waitForExit(std::chrono::seconds(3));
}

} // namespace hedtest
