/*
 * Drives the built program as a player would. It starts a session with the game's assets, waits
 * for its window, and reads each capture to tell when the program has reached its next screen: a
 * menu by the number of buttons findMenuButtons finds in it, the board by red in its health bar
 * and by two captures in a row that are the same. Clicks and drags go through the WindowDriver,
 * with board units turned into window pixels by the same letterbox fit the program uses. A wait
 * that runs out saves the screen under the test's name. Every call but start and attach needs the
 * window that those two set.
 */
#include "Player.hpp"

#include "MenuButtons.hpp"
#include "game/Board.hpp"
#include "services/SettingsFile.hpp"
#include "services/VirtualScreenSize.hpp"
#include "support/FileContents.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

namespace e2e
{

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const sf::Color red{0xFF, 0x00, 0x4D};
// The fixed places of the board, in board units.
const Board layout;

// The play screen is up, past its fade-in: the health bar shows its hearts in
// the theme's red.
bool showsBoard(const sf::Image& picture)
{
    // The fit is taken from this capture's size, so board units land on this picture's pixels.
    const yiv::Letterbox letterbox = fitVirtualScreen(picture.getSize());
    const yiv::Rect& healthBar = layout.healthBarArea;
    const sf::Vector2f topLeft = letterbox.toTarget(healthBar.position);
    const sf::Vector2f bottomRight = letterbox.toTarget(healthBar.position + healthBar.size);
    std::size_t redPixels = 0;
    std::size_t pixels = 0;
    for (auto y = static_cast<unsigned>(topLeft.y); y < static_cast<unsigned>(bottomRight.y); ++y)
        for (auto x = static_cast<unsigned>(topLeft.x); x < static_cast<unsigned>(bottomRight.x);
             ++x, ++pixels)
            redPixels += picture.getPixel(x, y) == red;
    // More than one pixel in twenty must be red: over a 100 by 10 area (1000 pixels) that takes at
    // least 51. An empty area counts 0 of 0 and so never shows the board.
    return redPixels * 20 > pixels;
}

// True when the pictures differ inside `area`.
bool differsWithin(const sf::Image& a, const sf::Image& b, const sf::IntRect& area)
{
    // Stops at the first pixel that differs; the area has to lie inside both pictures.
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (a.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) !=
                b.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)))
                return true;
    return false;
}

bool differs(const sf::Image& a, const sf::Image& b)
{
    // `b` is read over the whole of `a`'s size, so the two pictures are expected to be the same
    // size.
    return differsWithin(a, b, {{0, 0}, sf::Vector2i(a.getSize())});
}

sf::Vector2f middleOf(const yiv::Rect& area)
{
    return area.position + area.size / 2.f;
}

SessionOptions withAssets(SessionOptions options)
{
    options.assetFolder = HED_ASSET_DIR;
    return options;
}

} // namespace

fs::path programUnderTest()
{
    // A set but empty HED_E2E_PROGRAM falls back to the build's own program, as an unset one does.
    const char* other = std::getenv("HED_E2E_PROGRAM");
    return other != nullptr && *other != '\0' ? fs::path(other) : fs::path(HED_PROGRAM);
}

SessionOptions onScreen(sf::Vector2u size)
{
    SessionOptions options;
    options.screenSize = size;
    return options;
}

void storeSettings(const ProgramSession& session, const AppSettings_StorageModel& settings)
{
    // The folder is made first because the stream opens only the file, inside an existing folder.
    fs::create_directories(session.settingsFolder());
    // The stream is a temporary, so the file is written and closed by the end of this statement; a
    // file that cannot be opened gets nothing and no error.
    std::ofstream(session.settingsFolder() / "settings.json") << settingsToText(settings);
}

AppSettings_StorageModel windowedSettings(sf::Vector2u resolution, Language language)
{
    AppSettings_StorageModel settings;
    settings.video.resolution = resolution;
    settings.video.fullscreen = false;
    settings.audio.language = language;
    return settings;
}

// The asset folder is added to the options before the session is built from them.
Player::Player(SessionOptions options) : session(programUnderTest(), withAssets(std::move(options)))
{
}

bool Player::start()
{
    session.start();
    return attach();
}

bool Player::attach()
{
    // The mouse is parked only when a window came; with none, `window` stays empty.
    window = session.waitForWindow();
    if (window)
        parkMouse();
    return window.has_value();
}

void Player::parkMouse()
{
    // Two pixels in from the right and top edges: on a window 480 wide, the pointer goes to (478,
    // 2).
    window->moveMouse({static_cast<int>(window->size().x) - 2, 2});
}

std::optional<sf::Image> Player::waitForMenu(std::size_t count, const sf::Image* previous)
{
    auto menu = window->waitForPicture(
        [&](const sf::Image& picture)
        {
            const auto buttons = findMenuButtons(picture);
            // The previous menu is compared only inside the first button found now, so a new menu
            // with as many buttons still counts once that button looks different.
            return buttons.size() == count &&
                   (previous == nullptr || differsWithin(picture, *previous, buttons.front()));
        },
        screenTimeout, [this] { return session.isRunning(); });
    if (!menu)
        saveTimeoutPicture();
    return menu;
}

void Player::choose(const sf::Image& menu, std::size_t index)
{
    const auto buttons = findMenuButtons(menu);
    // ASSERT_LT returns from choose on failure, before any click.
    ASSERT_LT(index, buttons.size());
    const sf::IntRect button = buttons[index];
    // Each check reads one pixel at an offset from the button's top-left corner.
    const auto showsAt = [&](sf::Vector2i offset, sf::Color colour)
    {
        return [=](const sf::Image& picture)
        {
            return picture.getPixel(button.left + offset.x, button.top + offset.y) == colour;
        };
    };
    const auto expectShown = [&](const std::function<bool(const sf::Image&)>& shown, const char* missing)
    {
        if (!window->waitForPicture(shown, screenTimeout))
        {
            saveTimeoutPicture();
            ADD_FAILURE() << missing;
        }
    };
    window->moveMouse(centreOf(button));
    // The edge turns red under the pointer; held down, the face does.
    expectShown(showsAt({1, 1}, red), "the button shows no pointer over it");
    window->pressButton(MouseButton::Left);
    expectShown(showsAt({5, 5}, red), "the button shows no press");
    window->releaseButton(MouseButton::Left);
    parkMouse();
}

std::optional<sf::Image> Player::startEasyRun()
{
    // Both the main menu and the scenario menu have five buttons; the second is told from the
    // first by how its first button looks. The first button is chosen in each.
    const auto mainMenu = waitForMenu(5);
    if (!mainMenu)
        return std::nullopt;
    choose(*mainMenu, 0);
    const auto scenarios = waitForMenu(5, &*mainMenu);
    if (!scenarios)
        return std::nullopt;
    choose(*scenarios, 0);
    return waitForIdleBoard();
}

void Player::discardMainCard(const sf::Image& idle)
{
    dragCard(idle, middleOf(layout.mainCardArea), middleOf(layout.discardArea));
}

void Player::dragCard(const sf::Image& idle, sf::Vector2f from, sf::Vector2f to)
{
    const yiv::Letterbox letterbox = fitVirtualScreen(window->size());
    const auto windowPoint = [&](sf::Vector2f boardPoint)
    {
        return sf::Vector2i(letterbox.toTarget(boardPoint));
    };
    window->moveMouse(windowPoint(from));
    window->pressButton(MouseButton::Left);
    constexpr int steps = 8;
    // Eight moves 20 ms apart take about 160 ms; the last step puts the pointer exactly on `to`.
    for (int step = 1; step <= steps; ++step)
    {
        window->moveMouse(windowPoint(from + (to - from) * (static_cast<float>(step) / steps)));
        std::this_thread::sleep_for(20ms);
    }
    // The card is held by the point it was grabbed at, so some way left of the
    // pointer (clear of the cursor) it shows its face.
    const sf::Vector2i beside = windowPoint(to - sf::Vector2f(20.f, 0.f));
    EXPECT_TRUE(window
                    ->waitForPicture(
                        [&](const sf::Image& picture) {
                            return differsWithin(picture, idle, {beside, {4, 4}});
                        },
                        screenTimeout)
                    .has_value())
        << "the card does not follow the pointer";
    // The button is let go even when the card never showed, so the pointer is not left held down.
    window->releaseButton(MouseButton::Left);
    parkMouse();
}

std::optional<sf::Image> Player::waitForIdleBoard(const sf::Image* differentFrom)
{
    std::optional<sf::Image> last;
    auto board = window->waitForPicture(
        [&](const sf::Image& picture)
        {
            // The first capture can never pass, as nothing came before it; the board counts only
            // once a capture matches the one before it.
            const bool still = last && !differs(picture, *last);
            last = picture;
            return still && showsBoard(picture) &&
                   (differentFrom == nullptr || differs(picture, *differentFrom));
        },
        screenTimeout, [this] { return session.isRunning(); });
    if (!board)
        saveTimeoutPicture();
    return board;
}

AppSettings_StorageModel Player::savedSettings() const
{
    return parseSettings(hedtest::readFile(session.settingsFolder() / "settings.json"));
}

void Player::savePicture(const std::string& name) const
{
    const fs::path folder = fs::path(HED_TEST_OUTPUT_DIR) / "e2e";
    fs::create_directories(folder);
    window->capture().saveToFile((folder / (name + ".png")).string());
}

void Player::saveTimeoutPicture() const
{
    // The saved picture is named after the running test with "-timeout" added.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    savePicture(std::string(test->name()) + "-timeout");
}

} // namespace e2e
