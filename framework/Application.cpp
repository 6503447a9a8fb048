#include "framework/Application.hpp"

#include <SFML/System/Err.hpp>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace yiv
{

namespace
{

// Opens a log file of the working folder; on failure, the file's name and
// why, for the one report on the terminal.
std::string openLog(std::ofstream& file, const char* name)
{
    errno = 0;
    file.open(name, std::ios::out | std::ios::trunc);
    if (file.is_open())
        return {};
    const int error = errno;
    return std::string(name) + " (" +
           (error != 0 ? std::generic_category().message(error) : "reason unknown") + ")";
}

// Said on the terminal while it still is the error stream, since a log that
// cannot be made would swallow its own report.
void reportUnopenedLogs(const std::string& stdoutFailure, const std::string& stderrFailure)
{
    if (stdoutFailure.empty() && stderrFailure.empty())
        return;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    const std::string where = error ? "the working folder" : "'" + folder.string() + "'";
    const bool both = !stdoutFailure.empty() && !stderrFailure.empty();
    const std::string what = both ? stdoutFailure + " and " + stderrFailure : stdoutFailure + stderrFailure;
    std::cerr << "Could not create " << what << " in " << where
              << "; the program goes on, writing to the terminal instead." << std::endl;
}

} // namespace

Application::Application(Window& window) : window(window)
{
    time.restart();

    const std::string stdoutFailure = openLog(stdoutFile, "stdout.txt");
    const std::string stderrFailure = openLog(stderrFile, "stderr.txt");
    reportUnopenedLogs(stdoutFailure, stderrFailure);

    savedCoutBuffer = std::cout.rdbuf();
    savedCerrBuffer = std::cerr.rdbuf();
    savedErrBuffer = sf::err().rdbuf();
    // A log that could not be made leaves its streams on the terminal, where
    // what they say is still seen, rather than on a file that takes nothing.
    if (stdoutFile.is_open())
        std::cout.rdbuf(stdoutFile.rdbuf());
    if (stderrFile.is_open())
    {
        // One buffer for both error streams keeps their lines in the order
        // written.
        std::cerr.rdbuf(stderrFile.rdbuf());
        sf::err().rdbuf(stderrFile.rdbuf());
    }

    time.restart();
}

Application::~Application()
{
    clearStates();
    std::cout.rdbuf(savedCoutBuffer);
    std::cerr.rdbuf(savedCerrBuffer);
    sf::err().rdbuf(savedErrBuffer);
}

void Application::pushConstructedState(std::unique_ptr<AppState> state)
{
    pendingStates.push_back(std::move(state));
    if (pushDepth != 1)
        return;

    // The outermost push places what its constructors pushed, last-made first,
    // so that a screen pushed from a constructor ends above its maker.
    while (!pendingStates.empty())
    {
        if (!states.empty())
        {
            states.back()->focused = false;
            states.back()->onCovered();
        }
        states.push_back(std::move(pendingStates.back()));
        pendingStates.pop_back();
    }
}

void Application::run()
{
    while (window.renderWindow.isOpen() && !states.empty())
        runFrame();
}

void Application::runFrame()
{
    sf::RenderWindow& target = window.renderWindow;
    const std::size_t count = states.size();
    AppState& active = *states.back();
    if (count > 1 && active.updateStateBelow)
        updateStatesBelow(count - 2);
    active.handleInput();
    active.updateLogic();

    target.clear(states.back()->clearColor);

    const sf::Vector2u size = target.getSize();
    const sf::View view(sf::Vector2f(static_cast<float>(size.x / 2), static_cast<float>(size.y / 2)),
                        sf::Vector2f(static_cast<float>(size.x), static_cast<float>(size.y)));
    const std::size_t drawCount = states.size();
    AppState& top = *states.back();
    if (drawCount > 1 && top.drawStateBelow)
        drawStatesBelow(drawCount - 2, view);
    target.setView(view);
    top.render();

    target.display();
    applyPendingAction();
    time.restart();
}

void Application::updateStatesBelow(std::size_t index)
{
    AppState& state = *states[index];
    if (index > 0 && state.updateStateBelow)
        updateStatesBelow(index - 1);
    state.handleInput();
    state.updateLogic();
}

void Application::drawStatesBelow(std::size_t index, const sf::View& view)
{
    AppState& state = *states[index];
    if (index > 0 && state.drawStateBelow)
        drawStatesBelow(index - 1, view);
    window.renderWindow.setView(view);
    state.render();
}

void Application::applyPendingAction()
{
    while (pendingAction != PendingAction::None)
    {
        if (pendingAction == PendingAction::Exit)
        {
            clearStates();
            continue;
        }

        // Reset first: onUncovered may request the next pop of a chain.
        pendingAction = PendingAction::None;
        if (states.empty())
            break;
        states.pop_back();
        const std::string message = std::exchange(popMessage, std::string());
        if (!states.empty())
        {
            states.back()->focused = true;
            states.back()->onUncovered(message);
        }
    }
}

void Application::clearStates()
{
    while (!states.empty())
        states.pop_back();
    pendingAction = PendingAction::None;
}

} // namespace yiv
