#include "services/MenuInput.hpp"

#include "framework/Application.hpp"
#include "gui/Group.hpp"
#include "services/DependencyContainer.hpp"
#include "services/WidgetBuilder.hpp"
#include "support/FakeInputDevices.hpp"
#include "support/PopRecorder.hpp"
#include "support/TempDir.hpp"

#include <SFML/Audio/Music.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;

constexpr int keyEscape = 36;
constexpr int confirmButton = 0; // gamepad button 0
constexpr int axisX = 0;
constexpr int axisY = 1;

sf::Event windowEvent(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

// A menu screen: runs `beforeInput`, then the menu input step; ends the run
// after `frameLimit` frames unless it was popped before.
class Menu : public yiv::AppState
{
public:
    Menu(yiv::Application& app, DependencyContainer& container, bool disableBack, int& frames,
         std::function<void(int frame)> beforeInput = {})
        : AppState(app, sf::Color::Black), container(container), disableBack(disableBack), frames(frames),
          beforeInput(std::move(beforeInput))
    {
    }
    void handleInput() override
    {
        ++frames;
        if (beforeInput)
            beforeInput(frames);
        handleMenuInput(app, container, input, disableBack);
    }
    void updateLogic() override
    {
        if (frames == frameLimit)
            app.requestExit();
    }

    static constexpr int frameLimit = 3;
    DependencyContainer& container;
    bool disableBack;
    int& frames;
    std::function<void(int)> beforeInput;
    // Fast enough to reach a corner of the window in any frame.
    InputSettings input{.cursorSpeed = 1e6f};
};

class MenuInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test build always generates the tree first: its absence is a fault.
        ASSERT_TRUE(fs::exists(fs::path(HED_ASSET_DIR) / "graphics" / "cursor.png"))
            << "no generated asset tree in " << HED_ASSET_DIR;
        container = std::make_unique<DependencyContainer>(window, HED_ASSET_DIR, AppSettings_StorageModel());
        // The cursor keeps its pointer to the container's controller.
        container->inputController = InputController(container->settings.bindings, devices);
        container->inputController.touchControls = &container->touchControls;
    }

    // A button over the window's top-left corner, where the cursor is pushed.
    void addCornerButton()
    {
        auto corner = gui::Group::create({100, 50});
        corner->add(WidgetBuilder::createButton(
            "play", [this] { ++clicks; }, container->sizer));
        container->gui.add(corner);
        devices.axes = {{axisX, -100.f}, {axisY, -100.f}};
    }

    // Runs a menu above another screen until it is popped or its frames are up.
    void runMenu(bool disableBack, std::function<void(int)> beforeInput = {})
    {
        app.pushState<hedtest::PopRecorder>(uncoveredWith);
        app.pushState<Menu>(*container, disableBack, frames, std::move(beforeInput));
        app.run();
    }

    hedtest::TempDir folder;
    hedtest::ScopedWorkingDirectory cwd{folder.path()};
    yiv::Window window{yiv::WindowConfig{{400, 300}, "menu input test", false}};
    yiv::Application app{window};
    hedtest::FakeInputDevices devices;
    std::unique_ptr<DependencyContainer> container;
    int clicks = 0;
    int frames = 0;
    std::optional<std::string> uncoveredWith;
};

TEST_F(MenuInputTest, BackPopsTheMenuWithTheEmptyMessageUnlessDisabled)
{
    devices.keys = {keyEscape};
    runMenu(false);
    EXPECT_EQ(uncoveredWith, "");
    EXPECT_EQ(frames, 1);

    container->inputController = InputController(container->settings.bindings, devices);
    frames = 0;
    uncoveredWith.reset();
    runMenu(true);
    EXPECT_EQ(uncoveredWith, std::nullopt);
    EXPECT_EQ(frames, Menu::frameLimit);
}

TEST_F(MenuInputTest, ConfirmClicksAtTheCursorAndBackWaitsForTheNextFrame)
{
    addCornerButton();
    devices.joystickButtons = {confirmButton};
    devices.keys = {keyEscape};
    runMenu(false);

    // Both were pressed in the first frame: Confirm clicked, Back was left
    // unasked, so its press still counts as new in the second.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(uncoveredWith, "");
    EXPECT_EQ(container->cursor.getPosition(), sf::Vector2f(0, 0));
}

TEST_F(MenuInputTest, WindowEventsCloseTheProgramPauseTheMusicOrReachTheGui)
{
    addCornerButton();
    for (const sf::Event::EventType type : {sf::Event::MouseButtonPressed, sf::Event::MouseButtonReleased})
    {
        sf::Event event = windowEvent(type);
        event.mouseButton = {sf::Mouse::Left, 50, 25};
        handleMenuEvent(app, *container, event);
    }
    EXPECT_EQ(clicks, 1);

    sf::Music& track = container->resourceManager.get<sf::Music>(container->musicPlayer.getCurrentTrack());
    ASSERT_EQ(track.getStatus(), sf::SoundSource::Playing);
    handleMenuEvent(app, *container, windowEvent(sf::Event::LostFocus));
    EXPECT_EQ(track.getStatus(), sf::SoundSource::Paused);
    handleMenuEvent(app, *container, windowEvent(sf::Event::GainedFocus));
    EXPECT_EQ(track.getStatus(), sf::SoundSource::Playing);

    runMenu(false, [this](int) { handleMenuEvent(app, *container, windowEvent(sf::Event::Closed)); });
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(uncoveredWith, std::nullopt);
}

} // namespace
