// The built program where no audio device can be opened (no sound card, the
// sound server down): it plays on without sound, and its log stays small.

#include "MenuButtons.hpp"
#include "e2e/harness/ProgramSession.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/SettingsFile.hpp"
#include "services/VirtualScreenSize.hpp"
#include "support/FileContents.hpp"

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto screenTimeout = 30s;
const sf::Color red{0xFF, 0x00, 0x4D};

// A menu of `count` buttons other than `previous`, whose first button differs.
std::optional<sf::Image> waitForMenu(const e2e::WindowDriver& window, std::size_t count,
                                     const sf::Image* previous = nullptr)
{
    return window.waitForPicture(
        [&](const sf::Image& picture)
        {
            const auto buttons = e2e::findMenuButtons(picture);
            if (buttons.size() != count)
                return false;
            if (previous == nullptr)
                return true;
            const sf::IntRect first = buttons.front();
            for (int y = first.top; y < first.top + first.height; ++y)
                for (int x = first.left; x < first.left + first.width; ++x)
                    if (picture.getPixel(x, y) != previous->getPixel(x, y))
                        return true;
            return false;
        },
        screenTimeout);
}

// Clicks a menu button once it shows the pointer over it, and lets go once it
// shows itself held down, so that slow frames miss neither.
void choose(e2e::WindowDriver& window, const sf::Image& menu, std::size_t index)
{
    const auto buttons = e2e::findMenuButtons(menu);
    ASSERT_LT(index, buttons.size());
    const sf::IntRect button = buttons[index];
    const auto shows = [&](int inset)
    {
        return [=](const sf::Image& picture)
        {
            return picture.getPixel(button.left + inset, button.top + inset) == red;
        };
    };
    window.moveMouse(e2e::centreOf(button));
    ASSERT_TRUE(window.waitForPicture(shows(1), screenTimeout)) << "no pointer over the button";
    window.pressButton(e2e::MouseButton::Left);
    ASSERT_TRUE(window.waitForPicture(shows(5), screenTimeout)) << "the button shows no press";
    window.releaseButton(e2e::MouseButton::Left);
    window.moveMouse({static_cast<int>(window.size().x) - 2, 2});
}

bool samePicture(const sf::Image& a, const sf::Image& b)
{
    const sf::Vector2u size = a.getSize();
    return size == b.getSize() &&
           std::equal(a.getPixelsPtr(), a.getPixelsPtr() + std::size_t{4} * size.x * size.y,
                      b.getPixelsPtr());
}

// The board at rest, no menu over it: two pictures in a row alike, and unlike
// `other` when given.
std::optional<sf::Image> waitForStillBoard(const e2e::WindowDriver& window, const sf::Image* other = nullptr)
{
    std::optional<sf::Image> last;
    return window.waitForPicture(
        [&](const sf::Image& picture)
        {
            const bool still = last && samePicture(picture, *last);
            last = picture;
            return still && (other == nullptr || !samePicture(picture, *other)) &&
                   e2e::findMenuButtons(picture).empty();
        },
        screenTimeout);
}

// The test build's program, or another build's named by HED_E2E_PROGRAM.
fs::path program()
{
    const char* other = std::getenv("HED_E2E_PROGRAM");
    return other != nullptr && *other != '\0' ? fs::path(other) : fs::path(HED_PROGRAM);
}

TEST(NoAudioDeviceEndToEnd, MenusARunAndClosingTheWindowWorkWithoutSoundAndTheLogStaysSmall)
{
    e2e::SessionOptions options;
    options.screenSize = {480, 800};
    options.assetFolder = HED_ASSET_DIR;
    options.environment["ALSOFT_DRIVERS"] = "no-such-driver";
    e2e::ProgramSession session(program(), options);
    AppSettings_StorageModel settings;
    settings.video.resolution = {480, 800};
    settings.video.fullscreen = false;
    fs::create_directories(session.settingsFolder());
    std::ofstream(session.settingsFolder() / "settings.json") << settingsToText(settings);
    const fs::path log = session.workingFolder() / "stderr.txt";

    session.start();
    auto window = session.waitForWindow();
    ASSERT_TRUE(window.has_value());
    window->moveMouse({static_cast<int>(window->size().x) - 2, 2});
    const auto mainMenu = waitForMenu(*window, 5);
    ASSERT_TRUE(mainMenu.has_value());
    // From here on nothing may be added while playing.
    const auto started = fs::file_size(log);
    choose(*window, *mainMenu, 0);
    const auto scenarios = waitForMenu(*window, 5, &*mainMenu);
    ASSERT_TRUE(scenarios.has_value());
    choose(*window, *scenarios, 0);
    const auto board = waitForStillBoard(*window);
    ASSERT_TRUE(board.has_value());
    // The main card onto the discard pile: a move that plays an effect.
    const yiv::Letterbox letterbox = fitVirtualScreen(window->size());
    window->drag(sf::Vector2i(letterbox.toTarget({44.f, 84.f})),
                 sf::Vector2i(letterbox.toTarget({105.f, 100.f})));
    EXPECT_TRUE(waitForStillBoard(*window, &*board).has_value()) << "the move changed nothing";
    const auto pause = window->holdKeyUntil(
        XK_Escape, [](const sf::Image& picture) { return e2e::findMenuButtons(picture).size() == 4; },
        screenTimeout);
    ASSERT_TRUE(pause.has_value());
    EXPECT_EQ(fs::file_size(log), started) << "the log grew while playing";
    window->requestClose();

    EXPECT_EQ(session.waitForExit(), 0);
    const std::string written = hedtest::readFile(log);
    RecordProperty("stderrBytes", std::to_string(written.size()));
    const std::string notice = "No audio device: playing without sound.";
    const auto first = written.find(notice);
    EXPECT_NE(first, std::string::npos) << written.substr(0, 2000);
    EXPECT_EQ(written.find(notice, first + 1), std::string::npos) << "said more than once";
    // No audio object is made without a device, so none reports its failing
    // calls: the notice and the lines of a first start are all there is.
    EXPECT_LT(written.size(), 1024u) << written.substr(0, 2000);
}

} // namespace
