#include "framework/Application.hpp"

#include <SFML/System/Err.hpp>

#include <iostream>

namespace yiv
{

Application::Application(Window& window) : window(window)
{
    time.restart();

    stdoutFile.open("stdout.txt", std::ios::out | std::ios::trunc);
    stderrFile.open("stderr.txt", std::ios::out | std::ios::trunc);

    savedCoutBuffer = std::cout.rdbuf();
    savedCerrBuffer = std::cerr.rdbuf();
    savedErrBuffer = sf::err().rdbuf();
    std::cout.rdbuf(stdoutFile.rdbuf());
    // One buffer for both error streams keeps their lines in the order written.
    std::cerr.rdbuf(stderrFile.rdbuf());
    sf::err().rdbuf(stderrFile.rdbuf());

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
