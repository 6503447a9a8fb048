#pragma once

#include "e2e/harness/VirtualDisplay.hpp"
#include "e2e/harness/WindowDriver.hpp"
#include "support/TempDir.hpp"
#include "support/process/ChildProcess.hpp"

#include <SFML/System/Vector2.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace e2e
{

struct SessionOptions
{
    std::string windowTitle = "HollowEstateDreads";
    sf::Vector2u screenSize{800, 600};
    // Linked in as "../assets" of the working folder; none when empty.
    std::filesystem::path assetFolder;
    // Laid over the environment the program inherits.
    std::map<std::string, std::string> environment;
};

// One run of a program as a player would see it: a display of its own, its own
// settings folder (XDG_CONFIG_HOME) and working folder in a fresh temporary
// tree, and its own error stream kept in a file outside that working folder.
class ProgramSession
{
public:
    ProgramSession(const std::filesystem::path& program, SessionOptions options);

    // The settings folder's "HollowEstateDreads" subfolder, where the program
    // keeps its settings; it may not exist yet.
    std::filesystem::path settingsFolder() const;
    std::filesystem::path workingFolder() const;
    const VirtualDisplay& display() const { return *virtualDisplay; }

    // Starts the program. Throws when it cannot be started.
    void start();

    // The program's window, moved to the screen's corner; nothing when the
    // program ends or no window appears within `timeout`.
    std::optional<WindowDriver> waitForWindow(std::chrono::milliseconds timeout = std::chrono::seconds(20));

    // The exit code once the program ended within `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    bool isRunning();

    // The program's peak resident memory so far, in KiB, while it runs.
    std::optional<std::size_t> peakResidentKiB() const
    {
        return process ? process->peakResidentKiB() : std::nullopt;
    }

    // What the process wrote to its own error stream.
    std::string processErrors() const;

private:
    std::filesystem::path program;
    SessionOptions options;
    hedtest::TempDir root;
    std::unique_ptr<VirtualDisplay> virtualDisplay;
    // Declared after the display: the program goes before its server.
    std::unique_ptr<hedtest::ChildProcess> process;
};

} // namespace e2e
