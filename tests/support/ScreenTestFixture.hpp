#pragma once

// Runs a real screen on a real application stack: a window, the application,
// the dependency container on the generated asset tree and fake input
// devices, in a fresh working folder (the logs) and a fresh settings folder.
//
//     open({800, 600});
//     runScreen<AppStateOptions>(3, [&](int frame) { ... }, container(), settings(), false);
//
// The screen under test sits on a recorder screen that notes the message it
// is popped with (`poppedWith`). A run ends when the screen pops (the
// recorder then ends the run) or after the given number of frames of input;
// each run pushes a new screen, so a test may run several. The frame script
// runs at the start of each frame, before the screen's own input step.
// Clicks go to the GUI as events at a widget's position, so they do not
// depend on the shared X pointer; devices.keys and devices.joystickButtons
// drive the input actions. A screen may also be built directly on the
// container and drawn one frame at a time with capture().
//
// The screen's handleInput and updateLogic must be public. A screen that
// pushes another hands the frames to it: the frame count stops there, and
// the run goes on until the pushed screen leaves.
//
// Tests that look at the stack or the picture between frames push their
// screens themselves, step the frames with runFrames and draw the top screen
// with capture().

#include "framework/Application.hpp"
#include "framework/Window.hpp"
#include "gui/Button.hpp"
#include "gui/ComboBox.hpp"
#include "gui/Container.hpp"
#include "gui/GuiTestSupport.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "gui/Texture.hpp"
#include "services/DependencyContainer.hpp"
#include "services/MenuInput.hpp"
#include "support/FakeInputDevices.hpp"
#include "support/FileContents.hpp"
#include "support/PopRecorder.hpp"
#include "support/TempDir.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/View.hpp>
#include <boost/core/demangle.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hedtest
{

// A button as the player sees it in a menu: the button and whether a check
// mark lies over it.
struct MenuButton
{
    gui::Button::Ptr button;
    bool checked = false;
};

// What a test does at the start of a frame, counted from 1.
using FrameScript = std::function<void(int frame)>;

// The frames of one run.
struct ScreenRun
{
    FrameScript script;
    int frameLimit = 1;
    int frame = 0;
};

// The screen under test with the run's script before its input step. After
// the last scripted frame one more frame ends the run without input or logic,
// so a pop the screen asked for in its last frame still takes place.
template <typename Screen> class ScriptedScreen : public Screen
{
public:
    template <typename... Args>
    ScriptedScreen(yiv::Application& app, ScreenRun& run, Args&&... args)
        : Screen(app, std::forward<Args>(args)...), run(run)
    {
    }

    void handleInput() override
    {
        if (run.frame >= run.frameLimit)
        {
            ending = true;
            this->app.requestExit();
            return;
        }
        ++run.frame;
        if (run.script)
            run.script(run.frame);
        Screen::handleInput();
    }

    void updateLogic() override
    {
        if (!ending)
            Screen::updateLogic();
    }

private:
    ScreenRun& run;
    bool ending = false;
};

class ScreenTestFixture : public ::testing::Test
{
protected:
    ScreenTestFixture()
    {
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            previousConfigHome = previous;
        setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
    }

    ~ScreenTestFixture() override
    {
        // The container and the application go before the window, as in main.
        containerPtr.reset();
        app.reset();
        window.reset();
        if (previousConfigHome)
            setenv("XDG_CONFIG_HOME", previousConfigHome->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    void SetUp() override
    {
        // The test build always generates the tree first: its absence is a fault.
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(HED_ASSET_DIR) / "graphics" / "cursor.png"))
            << "no generated asset tree in " << HED_ASSET_DIR;
    }

    // Opens a window of `size` and builds the application and the container
    // on it, from the asset tree at `assetRoot`. The stored settings get the
    // window's size and mode, as main opens the window from them. Opening
    // again first tears down what the last call built.
    void open(sf::Vector2u size, AppSettings_StorageModel stored = {},
              const std::filesystem::path& assetRoot = HED_ASSET_DIR)
    {
        containerPtr.reset();
        app.reset();
        window.reset();
        stored.video.resolution = size;
        stored.video.fullscreen = false;
        window = std::make_unique<yiv::Window>(yiv::WindowConfig{size, "HollowEstateDreads", false});
        // SFML may place a window without a manager partly off screen.
        window->renderWindow.setPosition({0, 0});
        app = std::make_unique<yiv::Application>(*window);
        containerPtr = std::make_unique<DependencyContainer>(*window, assetRoot, stored);
        // The cursor keeps its pointer to the container's controller.
        containerPtr->inputController = InputController(containerPtr->settings.bindings, devices);
        containerPtr->inputController.touchControls = &containerPtr->touchControls;
    }

    // Pushes the recorder and a Screen made from `args` (after the
    // application) and runs frames until the screen pops or `frames` have run.
    template <typename Screen, typename... Args>
    void runScreen(int frames, FrameScript script, Args&&... args)
    {
        ScreenRun& run = pushScripted<Screen>(frames, std::move(script), std::forward<Args>(args)...);
        app->run();
        framesRun = run.frame;
    }

    // The same, but a screen that did not pop stays on the stack after its
    // frames, so that its layout can be looked at: a screen takes its layout
    // out of the GUI when it goes. Screens it pushes get `coveredFrameLimit`
    // frames in all to leave; one that stays longer ends the test with a
    // failure (an exception) rather than holding the frame count still for
    // ever.
    template <typename Screen, typename... Args>
    void runScreenAndKeep(int frames, FrameScript script, Args&&... args)
    {
        ScreenRun& run = pushScripted<Screen>(frames, std::move(script), std::forward<Args>(args)...);
        int covered = 0;
        while (app->stateCount() > 0 && run.frame < run.frameLimit && covered < coveredFrameLimit)
        {
            const int before = run.frame;
            app->runFrame();
            covered += run.frame == before ? 1 : 0;
        }
        framesRun = run.frame;
        // Thrown, so that the test stops here instead of looking at a screen
        // that is not on top.
        if (app->stateCount() > 0 && run.frame < run.frameLimit)
        {
            const yiv::AppState& top = *app->topState();
            throw std::runtime_error("runScreenAndKeep: the screen under test ran " +
                                     std::to_string(run.frame) + " of its " + std::to_string(run.frameLimit) +
                                     " frames, then stayed covered for " + std::to_string(covered) +
                                     " frames by " + boost::core::demangle(typeid(top).name()) +
                                     ", which does not leave");
        }
    }

    // The frames a kept run may spend covered by screens it pushed. Frames are
    // not paced, so a screen that leaves after some time is stepped with
    // runFramesUntil instead.
    static constexpr int coveredFrameLimit = 600;

    // Frame by frame instead of a run, for tests that look at the stack or
    // the window between frames; the stack must not be empty.
    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            app->runFrame();
    }

    // Runs frames until `condition` holds; false when it did not within `limit`.
    bool runFramesUntil(const std::function<bool()>& condition, int limit = 600)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            app->runFrame();
        return condition();
    }

    // A fresh press of the Back key (Escape), held through `frames` frames. A
    // frame with the key up comes first: a press counts only after the screen
    // has seen the key released.
    void holdBack(int frames)
    {
        devices.keys.clear();
        runFrames(1);
        devices.keys = {sf::Keyboard::Escape};
        runFrames(frames);
        devices.keys.clear();
    }

    // The screen on top when it is a T, else null.
    template <typename T> T* top() const { return dynamic_cast<T*>(app->topState()); }

    DependencyContainer& container() { return *containerPtr; }
    AppSettings& settings() { return containerPtr->settings; }
    Gui& gui() { return containerPtr->gui; }

    // The first widget of type T, depth first, for which `matches` holds.
    template <typename T> std::shared_ptr<T> findWidget(const std::function<bool(const T&)>& matches)
    {
        return findIn<T>(*gui().getRoot().getContainer(), matches);
    }
    template <typename T> std::shared_ptr<T> findWidget()
    {
        return findWidget<T>([](const T&) { return true; });
    }

    // Every widget of type T, depth first.
    template <typename T> std::vector<std::shared_ptr<T>> findWidgets()
    {
        std::vector<std::shared_ptr<T>> found;
        collectIn(*gui().getRoot().getContainer(), found);
        return found;
    }

    // The button with this caption.
    gui::Button::Ptr findButton(const std::string& text)
    {
        return findWidget<gui::Button>([&](const gui::Button& button) { return button.getText() == text; });
    }

    // Every button in the order of the tree, each with whether the menu's
    // check mark lies over it (a panel showing the mark next to it).
    std::vector<MenuButton> menuButtons()
    {
        std::vector<MenuButton> found;
        const gui::Texture& checkmark = container().resourceManager.get<gui::Texture>("checkmark.png");
        for (const gui::Widget::Ptr& widget : findWidgets<gui::Widget>())
        {
            if (auto button = std::dynamic_pointer_cast<gui::Button>(widget))
                found.push_back({std::move(button), false});
            else if (const auto panel = std::dynamic_pointer_cast<gui::Panel>(widget);
                     panel && !found.empty() && panel->getRenderer()->getTextureBackground() == checkmark &&
                     panel->getParent() == found.back().button->getParent())
                found.back().checked = true;
        }
        return found;
    }

    // A left click in the middle of the button with this caption.
    void clickButton(const std::string& caption) { click(findButton(caption)); }

    // The captions of every button in the order of the tree, which is top to
    // bottom in a column of buttons.
    std::vector<std::string> buttonCaptions()
    {
        std::vector<std::string> captions;
        for (const gui::Button::Ptr& button : findWidgets<gui::Button>())
            captions.push_back(button->getText());
        return captions;
    }

    // A left click in the middle of the widget, as GUI events.
    void click(const gui::Widget& widget)
    {
        const sf::FloatRect rect = widget.getAbsoluteRect();
        clickAt(gui(), {rect.left + rect.width / 2, rect.top + rect.height / 2});
    }

    // The same for a widget the test looked up, which must have been found.
    void click(const gui::Widget::Ptr& widget)
    {
        ASSERT_TRUE(widget) << "no such widget to click";
        click(*widget);
    }

    // Opens the combo box's list with a click and clicks the item. The list
    // must show every item, as a short list does.
    void pick(const gui::ComboBox& box, std::size_t item)
    {
        click(box);
        const sf::FloatRect list = box.getListRect();
        const float top = list.top + box.getRenderer()->getBorders().top;
        const float itemHeight = box.getAbsoluteRect().height;
        clickAt(gui(), {list.left + list.width / 2, top + itemHeight * (static_cast<float>(item) + 0.5f)});
    }

    // The text of the carousel's page readout ("3 / 9"): the first label
    // with " / " in it.
    std::string pageReadout()
    {
        const auto readout = findWidget<gui::Label>(
            [](const gui::Label& label) { return label.getText().find(" / ") != std::string::npos; });
        return readout ? readout->getText() : "(no page readout)";
    }

    // The GUI drawn over black, saved under `name` in test-output/.
    sf::Image drawPicture(const std::string& name)
    {
        const sf::Image image = guitest::drawGui(window->renderWindow, gui().getRoot());
        savePicture(image, name);
        return image;
    }

    // One frame of `screen` as the application draws it (the window cleared
    // in the screen's colour, the full-window view, its render), read back;
    // the screen's input and logic steps do not run.
    sf::Image capture(yiv::AppState& screen)
    {
        sf::RenderWindow& target = window->renderWindow;
        target.clear(screen.clearColor);
        const sf::Vector2f size(target.getSize());
        target.setView(sf::View(size / 2.f, size));
        screen.render();
        const sf::Image image = guitest::captureWindow(target);
        target.display();
        return image;
    }

    // The window's last frame, read back.
    sf::Image lastFrame() { return guitest::captureWindow(window->renderWindow); }

    // Saves a picture under `name` in test-output/, for review.
    static void savePicture(const sf::Image& image, const std::string& name)
    {
        const std::filesystem::path output = std::filesystem::path(HED_TEST_OUTPUT_DIR) / name;
        std::filesystem::create_directories(output.parent_path());
        EXPECT_TRUE(image.saveToFile(output.string())) << output;
    }

    // The settings folder's parent, which XDG_CONFIG_HOME names.
    std::filesystem::path configHome() const { return folder.path() / "config"; }

    std::filesystem::path settingsPath() const
    {
        return configHome() / "HollowEstateDreads" / "settings.json";
    }

    // What the application wrote to the error stream so far.
    std::string errorLog() const { return readFile(folder.path() / "stderr.txt"); }

    TempDir folder;
    ScopedWorkingDirectory workingDirectory{folder.path()};
    FakeInputDevices devices;
    std::unique_ptr<yiv::Window> window;
    std::unique_ptr<yiv::Application> app;
    // Whether and with what the screen under test popped in the last run.
    std::optional<std::string> poppedWith;
    int framesRun = 0;

private:
    // The recorder and the scripted screen, on top of whatever is there.
    template <typename Screen, typename... Args>
    ScreenRun& pushScripted(int frames, FrameScript script, Args&&... args)
    {
        poppedWith.reset();
        // Kept by the fixture: a kept screen reads its run until it goes.
        ScreenRun& run = *runs.emplace_back(std::make_unique<ScreenRun>(std::move(script), frames));
        app->pushState<PopRecorder>(poppedWith);
        app->pushState<ScriptedScreen<Screen>>(run, std::forward<Args>(args)...);
        return run;
    }

    template <typename T>
    static std::shared_ptr<T> findIn(const gui::Container& container,
                                     const std::function<bool(const T&)>& matches)
    {
        for (const gui::Widget::Ptr& child : container.getWidgets())
        {
            if (const auto typed = std::dynamic_pointer_cast<T>(child); typed && matches(*typed))
                return typed;
            if (const auto inner = std::dynamic_pointer_cast<gui::Container>(child))
                if (auto found = findIn<T>(*inner, matches))
                    return found;
        }
        return nullptr;
    }

    template <typename T>
    static void collectIn(const gui::Container& container, std::vector<std::shared_ptr<T>>& found)
    {
        for (const gui::Widget::Ptr& child : container.getWidgets())
        {
            if (auto typed = std::dynamic_pointer_cast<T>(child))
                found.push_back(std::move(typed));
            if (const auto inner = std::dynamic_pointer_cast<gui::Container>(child))
                collectIn(*inner, found);
        }
    }

    std::optional<std::string> previousConfigHome;
    std::unique_ptr<DependencyContainer> containerPtr;
    std::vector<std::unique_ptr<ScreenRun>> runs;
};

} // namespace hedtest
