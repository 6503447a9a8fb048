#pragma once

#include "framework/AppState.hpp"
#include "framework/FrameTime.hpp"
#include "framework/Window.hpp"

#include <SFML/Graphics/View.hpp>

#include <deque>
#include <fstream>
#include <memory>
#include <streambuf>
#include <string>
#include <utility>

namespace yiv
{

// Owns the stack of screens and runs the frame loop over the top one. While it
// exists, standard output goes to "stdout.txt" and standard error and sf::err()
// to "stderr.txt" in the working directory; a file that cannot be made is
// reported once on the terminal, and its streams stay there.
class Application
{
public:
    explicit Application(Window& window);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs frames until the window is closed or the stack is empty.
    void run();

    // One frame of run(): input and logic of the top screen, drawing, then the
    // pending pop or exit. For callers that step frames one by one (tests,
    // benchmarks); the stack must not be empty.
    void runFrame();

    // The screen on top, or null when the stack is empty.
    AppState* topState() const { return states.empty() ? nullptr : states.back().get(); }
    std::size_t stateCount() const { return states.size(); }

    // Constructs a T from this application and the arguments and puts it on top
    // at once. A screen pushed from inside another screen's constructor ends up
    // above that screen.
    template <typename T, typename... Args> void pushState(Args&&... args);

    void pushConstructedState(std::unique_ptr<AppState> state);

    // Both take effect after the frame is displayed; the later request wins.
    void requestPop(const std::string& message)
    {
        popMessage = message;
        pendingAction = PendingAction::PopState;
    }
    void requestExit() { pendingAction = PendingAction::Exit; }

    Window& window;
    FrameTime time;

private:
    enum class PendingAction : int
    {
        None = 0,
        PopState = 1,
        Exit = 2
    };

    void applyPendingAction();
    void clearStates();
    void updateStatesBelow(std::size_t index);
    void drawStatesBelow(std::size_t index, const sf::View& view);

    std::ofstream stdoutFile;
    std::ofstream stderrFile;
    std::streambuf* savedCoutBuffer = nullptr;
    std::streambuf* savedCerrBuffer = nullptr;
    std::streambuf* savedErrBuffer = nullptr;
    std::deque<std::unique_ptr<AppState>> states;
    PendingAction pendingAction = PendingAction::None;
    std::string popMessage;
    int pushDepth = 0;
    std::deque<std::unique_ptr<AppState>> pendingStates;
};

template <typename T, typename... Args> void Application::pushState(Args&&... args)
{
    // Keeps pushDepth right when a constructor throws on its way out.
    struct DepthGuard
    {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(pushDepth);

    pushConstructedState(std::make_unique<T>(*this, std::forward<Args>(args)...));
}

} // namespace yiv
