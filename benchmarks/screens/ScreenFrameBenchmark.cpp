// Whole frames of the screens as the frame loop runs them (input, logic,
// drawing and the buffer swap) in a 720 x 1280 window. Needs a display large
// enough for the window and the asset tree of the build.

#include "framework/Application.hpp"
#include "framework/Window.hpp"
#include "screens/AppStateGame.hpp"
#include "screens/AppStateMainMenu.hpp"
#include "screens/AppStatePreGame.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/DependencyContainer.hpp"
#include "services/SettingsFile.hpp"
#include "services/VirtualScreenSize.hpp"
#include "support/ScopedVariable.hpp"
#include "support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{

const sf::Vector2u frameSize{720, 1280};

bool haveAssets(benchmark::State& state)
{
    if (std::filesystem::exists(std::filesystem::path(HED_ASSET_DIR) / "graphics" / "cursor.png"))
        return true;
    state.SkipWithError("no generated asset tree");
    return false;
}

// The program's stack without its menus. The application sends the standard
// streams to log files while it exists, so it lives inside the benchmark, in
// a working folder of its own, and the results are printed after it is gone.
struct Stack
{
    Stack()
        : window({frameSize, "screen benchmark", false}), app(window),
          container(window, HED_ASSET_DIR, stored())
    {
    }

    static AppSettings_StorageModel stored()
    {
        AppSettings_StorageModel model;
        model.video.resolution = frameSize;
        model.video.fullscreen = false;
        return model;
    }

    hedtest::TempDir folder;
    hedtest::ScopedWorkingDirectory workingDirectory{folder.path()};
    yiv::Window window;
    yiv::Application app;
    DependencyContainer container;
};

// A frame of the main menu: the menu input step (cursor, window events) and
// the GUI with the software cursor on top.
void BM_MainMenuFrame(benchmark::State& state)
{
    if (!haveAssets(state))
        return;
    Stack stack;
    stack.app.pushState<AppStateMainMenu>(stack.container, stack.container.settings);
    for (auto _ : state)
        stack.app.runFrame();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

// What the entry function builds before the player sees anything, in its
// order: the settings read from their file, the window, the application, the
// services on the whole asset tree, the main menu, and its first frame drawn.
void BM_StartUpToTheFirstMainMenuFrame(benchmark::State& state)
{
    if (!haveAssets(state))
        return;
    const hedtest::TempDir folder;
    const hedtest::ScopedWorkingDirectory workingDirectory(folder.path());
    const hedtest::ScopedVariable configHome("XDG_CONFIG_HOME", folder.path().c_str());
    std::filesystem::create_directories(getSettingsFolder());
    std::ofstream(getSettingsFolder() / settingsFileName) << settingsToText(Stack::stored());
    for (auto _ : state)
    {
        {
            const AppSettings_StorageModel storage = loadSettings(settingsFileName);
            yiv::Window window({storage.video.resolution, "HollowEstateDreads", storage.video.fullscreen});
            yiv::Application app(window);
            DependencyContainer container(window, HED_ASSET_DIR, storage);
            window.renderWindow.setMouseCursorVisible(false);
            app.pushState<AppStateMainMenu>(container, container.settings);
            app.runFrame();
            // Taking it all down again is not part of the start.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToTheFirstMainMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(10);

sf::Event touchMovedTo(sf::Vector2f point)
{
    sf::Event event;
    event.type = sf::Event::TouchMoved;
    event.touch = {0, static_cast<int>(point.x), static_cast<int>(point.y)};
    return event;
}

// A frame of play while the main card is dragged across the board: the pointer
// moves every frame, the engine follows it and the view draws the board with
// the card on top.
void BM_PlayScreenFrame(benchmark::State& state)
{
    if (!haveAssets(state))
        return;
    Stack stack;
    stack.app.pushState<AppStatePreGame>(stack.container, stack.container.settings, Scenario::Easy);
    stack.app.runFrame();
    auto* game = dynamic_cast<AppStateGame*>(stack.app.topState());
    Board& board = game->getBoard();
    while (!board.mainCard || board.animation)
        stack.app.runFrame();

    const yiv::Letterbox letterbox = fitVirtualScreen(frameSize);
    sf::Event press;
    press.type = sf::Event::TouchBegan;
    press.touch = touchMovedTo(letterbox.toTarget({44.f, 84.f})).touch;
    game->handleWindowEvent(press);
    stack.app.runFrame();

    int frame = 0;
    for (auto _ : state)
    {
        const float x = 20.f + static_cast<float>(frame++ % 80);
        game->handleWindowEvent(touchMovedTo(letterbox.toTarget({x, 84.f})));
        stack.app.runFrame();
    }
    if (!board.drag)
        state.SkipWithError("the card was not dragged");
}
// The CPU column is the program's thread; the second run counts the whole
// process, the software renderer's threads included.
BENCHMARK(BM_PlayScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayScreenFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
