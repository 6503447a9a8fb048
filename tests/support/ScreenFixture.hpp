#pragma once

// The program's own services on the generated asset tree, an application on
// a real window, and input devices the test holds: what a screen test needs
// to build a screen, page through its GUI, read its picture back and run it
// on the application's stack. Needs a display (the tests run under Xvfb).

#include "framework/AppState.hpp"
#include "framework/Application.hpp"
#include "framework/Window.hpp"
#include "gui/Button.hpp"
#include "gui/Container.hpp"
#include "gui/GuiTestSupport.hpp"
#include "gui/Label.hpp"
#include "gui/Widget.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/DependencyContainer.hpp"
#include "services/InputController.hpp"
#include "services/MenuInput.hpp"
#include "support/FakeInputDevices.hpp"
#include "support/StackBottom.hpp"
#include "support/TempDir.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hedtest
{

// The key of the Back action in the default bindings.
inline constexpr int keyBack = sf::Keyboard::Escape;

// Every widget of type T below `parent`, depth first, that `accept` takes.
template <typename T>
std::vector<std::shared_ptr<T>> findWidgets(const gui::Container& parent,
                                            const std::function<bool(const T&)>& accept = {})
{
    std::vector<std::shared_ptr<T>> found;
    for (const gui::Widget::Ptr& child : parent.getWidgets())
    {
        if (auto widget = std::dynamic_pointer_cast<T>(child); widget && (!accept || accept(*widget)))
            found.push_back(widget);
        if (const auto* container = dynamic_cast<const gui::Container*>(child.get()))
        {
            for (auto& below : findWidgets<T>(*container, accept))
                found.push_back(std::move(below));
        }
    }
    return found;
}

// A widget that draws nothing and ends the run once the GUI has been drawn
// `frameLimit` times: a screen test that waits for a pop which never comes
// fails at once instead of running until the test times out.
class FrameWatchdog : public gui::Widget
{
public:
    FrameWatchdog(yiv::Application& app, int frameLimit)
        : Widget("FrameWatchdog"), app(app), frameLimit(frameLimit)
    {
        setSize({1.f, 1.f});
    }

protected:
    void draw(gui::RenderContext&, const sf::FloatRect&) const override
    {
        if (++frames == frameLimit)
            app.requestExit();
    }

private:
    yiv::Application& app;
    int frameLimit;
    mutable int frames = 0;
};

class ScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override { open(defaultResolution); }

    // The window, the application and the services anew, at `resolution`
    // and from `stored` (whose resolution is set to match), on the asset
    // tree at `assetRoot`. Back and Confirm come from `devices`.
    void open(sf::Vector2u resolution, AppSettings_StorageModel stored = {},
              const std::filesystem::path& assetRoot = HED_ASSET_DIR)
    {
        container.reset();
        app.reset();
        window.reset();
        stored.video.resolution = resolution;
        stored.video.fullscreen = false;
        window = std::make_unique<yiv::Window>(yiv::WindowConfig{resolution, "screen test", false});
        // Keep the window where every pixel of it can be read back.
        window->renderWindow.setPosition({0, 0});
        app = std::make_unique<yiv::Application>(*window);
        container = std::make_unique<DependencyContainer>(*window, assetRoot, stored);
        container->inputController = InputController(container->settings.bindings, devices);
        container->inputController.touchControls = &container->touchControls;
    }

    // One frame's picture of `screen` as the application draws it (the
    // window cleared in the screen's colour, the full-window view), without
    // its input or logic steps.
    sf::Image capture(yiv::AppState& screen)
    {
        sf::RenderWindow& target = window->renderWindow;
        target.clear(screen.clearColor);
        const sf::Vector2f size(target.getSize());
        target.setView(sf::View(size / 2.f, size));
        screen.render();
        const sf::Image picture = guitest::captureWindow(target);
        target.display();
        return picture;
    }

    // Saves a picture under test-output/ for review.
    static void save(const sf::Image& image, const std::string& name)
    {
        const std::filesystem::path output = std::filesystem::path(HED_TEST_OUTPUT_DIR) / name;
        std::filesystem::create_directories(output.parent_path());
        EXPECT_TRUE(image.saveToFile(output.string())) << output;
    }

    // A left click in the middle of the widget, through the GUI's events
    // (the shared X pointer is not involved).
    void clickOn(const gui::Widget& widget)
    {
        const sf::FloatRect rect = widget.getAbsoluteRect();
        clickAt(container->gui, {rect.left + rect.width / 2, rect.top + rect.height / 2});
    }

    // The one button with that caption.
    gui::Button::Ptr buttonWithText(const std::string& text)
    {
        const auto found =
            findWidgets<gui::Button>([&](const gui::Button& button) { return button.getText() == text; });
        if (found.size() != 1)
            throw std::runtime_error(std::to_string(found.size()) + " buttons read '" + text + "'");
        return found.front();
    }

    // The text of a carousel's page readout ("3 / 9"), the one label that has " / " in it.
    std::string pageReadout()
    {
        const auto found = findWidgets<gui::Label>(
            [](const gui::Label& label) { return label.getText().find(" / ") != std::string::npos; });
        if (found.size() != 1)
            throw std::runtime_error(std::to_string(found.size()) + " page readouts");
        return found.front()->getText();
    }

    // Every widget of type T in the GUI that `accept` takes.
    template <typename T>
    std::vector<std::shared_ptr<T>> findWidgets(const std::function<bool(const T&)>& accept = {})
    {
        return hedtest::findWidgets<T>(*container->gui.getRoot().getContainer(), accept);
    }

    // Runs the screens that `pushScreens` pushes above a bottom screen
    // until the bottom one is uncovered, and returns the message it was
    // uncovered with; nothing when `frameLimit` frames of a GUI screen went
    // by first.
    std::optional<std::string> runAbove(const std::function<void()>& pushScreens, int frameLimit = 100)
    {
        std::optional<std::string> uncoveredWith;
        app->pushState<StackBottom>(uncoveredWith);
        pushScreens();
        container->gui.add(std::make_shared<FrameWatchdog>(*app, frameLimit));
        app->run();
        return uncoveredWith;
    }

    static inline const sf::Vector2u defaultResolution{480, 640};

    TempDir folder;
    // The application writes its logs into the working directory.
    ScopedWorkingDirectory cwd{folder.path()};
    FakeInputDevices devices;
    std::unique_ptr<yiv::Window> window;
    std::unique_ptr<yiv::Application> app;
    std::unique_ptr<DependencyContainer> container;
};

} // namespace hedtest
