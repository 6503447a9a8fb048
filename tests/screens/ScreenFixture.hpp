#pragma once

// The real screen stack as the program builds it, on the generated asset
// tree: a window, the application with its logs in a working folder of the
// test's own, the shared services, and a settings folder of the test's own.

#include "framework/AppState.hpp"
#include "framework/Application.hpp"
#include "framework/Window.hpp"
#include "gui/Button.hpp"
#include "gui/Container.hpp"
#include "gui/Panel.hpp"
#include "gui/Texture.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/DependencyContainer.hpp"
#include "services/MenuInput.hpp"
#include "support/FakeInputDevices.hpp"
#include "support/FileContents.hpp"
#include "support/ScopedVariable.hpp"
#include "support/TempDir.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hedtest
{

// A screen of the test's own, to stand below or above the screens under test:
// it logs the messages it is uncovered with, and runs a chosen action once at
// its next input step.
class StubScreen : public yiv::AppState
{
public:
    StubScreen(yiv::Application& app, std::vector<std::string>& uncoveredWith)
        : AppState(app, sf::Color::Black), uncoveredWith(uncoveredWith)
    {
    }
    void handleInput() override
    {
        if (nextInput)
            std::exchange(nextInput, nullptr)(app);
    }
    void onUncovered(const std::string& message) override { uncoveredWith.push_back(message); }

    std::function<void(yiv::Application&)> nextInput;
    std::vector<std::string>& uncoveredWith;
};

// A button as the player sees it in a menu: its caption and whether a check
// mark lies over it.
struct MenuButton
{
    gui::Button::Ptr button;
    bool checked = false;
};

class ScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "needs a display";
        if (!std::filesystem::exists(std::filesystem::path(HED_ASSET_DIR) / "graphics" / "cursor.png"))
            GTEST_SKIP() << "no generated asset tree in " << HED_ASSET_DIR;
        buildStack(sf::Vector2u(360, 640));
    }

    // The window, the application and the services anew, with a window of
    // `size` and the other settings from `stored`.
    void buildStack(sf::Vector2u size)
    {
        container.reset();
        app.reset();
        window.reset();
        resolution = size;
        stored.video.resolution = size;
        stored.video.fullscreen = false;
        window = std::make_unique<yiv::Window>(yiv::WindowConfig{size, "screen test", false});
        app = std::make_unique<yiv::Application>(*window);
        container = std::make_unique<DependencyContainer>(*window, HED_ASSET_DIR, stored);
        // Keys and gamepad come from the test; the cursor keeps its pointer
        // to the container's controller.
        container->inputController = InputController(container->settings.bindings, devices);
        container->inputController.touchControls = &container->touchControls;
    }

    // Every button of the GUI in the order of the widget tree, which is the
    // order on screen for a column of buttons.
    std::vector<MenuButton> menuButtons() const
    {
        std::vector<MenuButton> found;
        collectButtons(container->gui.getRoot().getWidgets(), found);
        return found;
    }

    std::vector<std::string> captions() const
    {
        std::vector<std::string> texts;
        for (const MenuButton& entry : menuButtons())
            texts.push_back(entry.button->getText());
        return texts;
    }

    // A click of the left mouse button on the middle of the button with this
    // caption, as the window would report it to the GUI.
    void clickButton(const std::string& caption)
    {
        for (const MenuButton& entry : menuButtons())
        {
            if (entry.button->getText() == caption)
            {
                clickAt(container->gui, entry.button->getAbsolutePosition() + entry.button->getSize() / 2.f);
                return;
            }
        }
        ADD_FAILURE() << "no button \"" << caption << "\"";
    }

    // Holds the Back key (Escape) through `frames` frames.
    void holdBack(int frames)
    {
        devices.keys = {sf::Keyboard::Escape};
        runFrames(frames);
        devices.keys.clear();
    }

    // The screen on top, when it is a T.
    template <typename T> T* top() const { return dynamic_cast<T*>(app->topState()); }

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

    // The picture of the last frame.
    sf::Image capture() const
    {
        const sf::Vector2u size = window->renderWindow.getSize();
        sf::Texture texture;
        texture.create(size.x, size.y);
        texture.update(window->renderWindow);
        return texture.copyToImage();
    }

    // Saves the last frame as test-output/screens/<name>.png for review.
    void savePicture(const std::string& name) const
    {
        const std::filesystem::path folder = std::filesystem::path(HED_TEST_OUTPUT_DIR) / "screens";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(capture().saveToFile((folder / (name + ".png")).string()));
    }

    std::filesystem::path settingsFile() const
    {
        return configHome() / "HollowEstateDreads" / "settings.json";
    }
    std::filesystem::path configHome() const { return temp.path() / "config"; }
    // What the screens reported on the error stream ("stderr.txt").
    std::string errorLog() const
    {
        std::cerr.flush();
        return readFile(temp.path() / "stderr.txt");
    }

    void collectButtons(const std::vector<gui::Widget::Ptr>& widgets, std::vector<MenuButton>& found) const
    {
        const gui::Texture& checkmark = container->resourceManager.get<gui::Texture>("checkmark.png");
        for (const gui::Widget::Ptr& widget : widgets)
        {
            if (auto button = std::dynamic_pointer_cast<gui::Button>(widget))
            {
                found.push_back({button, false});
                continue;
            }
            if (auto panel = std::dynamic_pointer_cast<gui::Panel>(widget);
                panel && !found.empty() && panel->getRenderer()->getTextureBackground() == checkmark &&
                panel->getParent() == found.back().button->getParent())
                found.back().checked = true;
            if (auto container = std::dynamic_pointer_cast<gui::Container>(widget))
                collectButtons(container->getWidgets(), found);
        }
    }

    TempDir temp;
    ScopedVariable configHomeVariable{"XDG_CONFIG_HOME", configHome().c_str()};
    ScopedWorkingDirectory workingDirectory{temp.path()};
    std::vector<std::string> uncoveredWith;
    sf::Vector2u resolution;
    AppSettings_StorageModel stored;
    FakeInputDevices devices;
    std::unique_ptr<yiv::Window> window;
    std::unique_ptr<yiv::Application> app;
    std::unique_ptr<DependencyContainer> container;
};

} // namespace hedtest
