/*
 * Starts Xvfb and learns which display number it chose. The server gets the write end of a pipe,
 * and -displayfd makes it write that number there, followed by a newline, once it accepts
 * connections; readDisplayNumber reads it one byte at a time. The constructor then opens the
 * harness's own Xlib connection. The destructor closes that connection before the server member,
 * and with it Xvfb, is destroyed.
 */
#include "e2e/harness/VirtualDisplay.hpp"

#include "support/process/Descriptor.hpp"

#include <X11/Xlib.h>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace e2e
{

namespace
{

// Reads the display number the server writes once it accepts connections.
std::string readDisplayNumber(int descriptor, std::chrono::milliseconds timeout)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        pollfd request{descriptor, POLLIN, 0};
        // Short 50 ms polls let the deadline be rechecked while the server stays silent; a poll
        // error is simply retried.
        if (poll(&request, 1, 50) <= 0)
            continue;
        char c = 0;
        // End of file means no write end is left open, so the server is gone without writing and
        // waiting longer is pointless.
        if (read(descriptor, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        // Digits accumulate until the newline; for display 1 the result is "1", and the caller
        // turns it into ":1".
        number += c;
    }
    throw std::runtime_error("the virtual display did not start");
}

} // namespace

VirtualDisplay::VirtualDisplay(sf::Vector2u size, const std::filesystem::path& logFile) : screenSize(size)
{
    int pipeEnds[2];
    // O_CLOEXEC keeps both ends from leaking into any program this process later executes.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for the virtual display");
    hedtest::Descriptor readEnd(pipeEnds[0]);
    hedtest::Descriptor writeEnd(pipeEnds[1]);

    hedtest::Launch launch;
    launch.program = "/usr/bin/Xvfb";
    // The screen depth is fixed at 24 bits; an 800 by 600 size gives "800x600x24". "-nolisten tcp"
    // keeps the server on local connections only.
    launch.arguments = {"-displayfd",
                        "3",
                        "-screen",
                        "0",
                        std::to_string(size.x) + "x" + std::to_string(size.y) + "x24",
                        "-noreset",
                        "-nolisten",
                        "tcp"};
    launch.outputFile = logFile;
    launch.errorFile = logFile;
    launch.passedDescriptor = writeEnd.get();
    server = std::make_unique<hedtest::ChildProcess>(launch);
    // Only the server may hold the write end, so that its death ends the read.
    writeEnd.reset();
    displayName = ":" + readDisplayNumber(readEnd.get(), std::chrono::seconds(10));

    // This connection belongs to the harness and is what WindowDriver searches and drives through.
    display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        throw std::runtime_error("cannot connect to the virtual display " + displayName);
}

VirtualDisplay::~VirtualDisplay()
{
    // This body runs before the members are destroyed, so the connection is closed while the
    // server still exists.
    if (display != nullptr)
        XCloseDisplay(display);
    // The server goes with the ChildProcess.
}

} // namespace e2e
