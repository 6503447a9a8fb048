#pragma once

#include "support/process/ChildProcess.hpp"

#include <SFML/System/Vector2.hpp>

#include <filesystem>
#include <memory>
#include <string>

// Xlib's connection type, kept out of the tests' namespace.
struct _XDisplay;

namespace e2e
{

// An X server of the test's own: Xvfb on the first free display number, with
// one screen of the given size, started with -noreset so that the program's
// last client leaving does not reset it under the next one. The harness holds
// its own connection to it.
class VirtualDisplay
{
public:
    // Throws std::runtime_error when the server does not come up; its output
    // goes to `logFile`.
    VirtualDisplay(sf::Vector2u size, const std::filesystem::path& logFile);
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The DISPLAY value of the server, ":N".
    const std::string& name() const { return displayName; }
    _XDisplay* connection() const { return display; }
    sf::Vector2u size() const { return screenSize; }

private:
    std::unique_ptr<hedtest::ChildProcess> server;
    std::string displayName;
    _XDisplay* display = nullptr;
    sf::Vector2u screenSize;
};

} // namespace e2e
