/*
 * Runs one program under test in a fresh temporary tree. The constructor creates the config and
 * run/bin folders, links the asset folder as run/assets and starts a private X server. start()
 * then launches the program with an environment that points it at that server and at the tree's
 * config folder, and sends both of its output streams to log files in the tree's root. The window,
 * exit and error queries all go through the child process and display made here, so start() must
 * come before waitForExit(), which dereferences the process without a check.
 */
#include "e2e/harness/ProgramSession.hpp"

#include "support/FileContents.hpp"

#include <utility>

namespace e2e
{

ProgramSession::ProgramSession(const std::filesystem::path& program, SessionOptions options)
    : program(program), options(std::move(options))
{
    // This also creates "run", which the asset link below is placed in, and the child uses this
    // folder as its current folder.
    std::filesystem::create_directories(workingFolder());
    std::filesystem::create_directories(root.path() / "config");
    if (!this->options.assetFolder.empty())
        std::filesystem::create_directory_symlink(this->options.assetFolder, root.path() / "run" / "assets");
    virtualDisplay = std::make_unique<VirtualDisplay>(this->options.screenSize, root.path() / "xvfb.log");
}

std::filesystem::path ProgramSession::settingsFolder() const
{
    return root.path() / "config" / "HollowEstateDreads";
}

std::filesystem::path ProgramSession::workingFolder() const
{
    return root.path() / "run" / "bin";
}

void ProgramSession::start()
{
    hedtest::Launch launch;
    launch.program = program;
    launch.workingFolder = workingFolder();
    launch.environment = options.environment;
    // These two are set after the caller's map is copied, so they always override the caller's
    // values.
    launch.environment["DISPLAY"] = virtualDisplay->name();
    launch.environment["XDG_CONFIG_HOME"] = (root.path() / "config").string();
    // try_emplace keeps any ALSOFT_DRIVERS value the caller gave; otherwise OpenAL Soft is given
    // its null driver, so sound needs no device.
    launch.environment.try_emplace("ALSOFT_DRIVERS", "null");
    launch.outputFile = root.path() / "process-stdout.log";
    launch.errorFile = root.path() / "process-stderr.log";
    process = std::make_unique<hedtest::ChildProcess>(launch);
}

std::optional<WindowDriver> ProgramSession::waitForWindow(std::chrono::milliseconds timeout)
{
    // The lambda makes the search give up early once the child has exited, instead of waiting out
    // the full timeout.
    auto driver = WindowDriver::waitForWindow(virtualDisplay->connection(), options.windowTitle, timeout,
                                              [this] { return isRunning(); });
    if (driver)
        driver->moveToOrigin();
    return driver;
}

std::optional<int> ProgramSession::waitForExit(std::chrono::milliseconds timeout)
{
    return process->waitForExit(timeout);
}

bool ProgramSession::isRunning()
{
    // Before start() there is no process, so this reports false rather than failing.
    return process && process->isRunning();
}

std::string ProgramSession::processErrors() const
{
    return hedtest::readFile(root.path() / "process-stderr.log");
}

} // namespace e2e
