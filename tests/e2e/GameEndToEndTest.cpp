// The built program, started as a player starts it and driven only through
// its display: real pointer and key events, the window manager's close
// message, and what the screen shows.

#include "MenuButtons.hpp"
#include "ReferenceDrawing.hpp"
#include "e2e/harness/ProgramSession.hpp"
#include "game/Board.hpp"
#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/SettingsFile.hpp"
#include "services/TranslationTable.hpp"
#include "services/VirtualScreenSize.hpp"
#include "support/FileContents.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto screenTimeout = 30s;
const sf::Color red{0xFF, 0x00, 0x4D};
// The fixed places of the board, in board units.
const Board layout;

// The play screen is up, past its fade-in: the health bar shows its hearts in
// the theme's red.
bool showsBoard(const sf::Image& picture)
{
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
    return redPixels * 20 > pixels;
}

// True when the pictures differ inside `area`.
bool differsWithin(const sf::Image& a, const sf::Image& b, const sf::IntRect& area)
{
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (a.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) !=
                b.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)))
                return true;
    return false;
}

// The window pixels of a place on the board, a pixel in from each side, clear
// of its edges' smoothing.
sf::IntRect pixelsOf(const sf::Image& picture, sf::Vector2f position, sf::Vector2f size)
{
    const yiv::Letterbox letterbox = fitVirtualScreen(picture.getSize());
    const sf::Vector2f topLeft = letterbox.toTarget(position);
    const sf::Vector2f bottomRight = letterbox.toTarget(position + size);
    const sf::Vector2i low(static_cast<int>(std::ceil(topLeft.x)) + 1,
                           static_cast<int>(std::ceil(topLeft.y)) + 1);
    const sf::Vector2i high(static_cast<int>(std::floor(bottomRight.x)) - 1,
                            static_cast<int>(std::floor(bottomRight.y)) - 1);
    return {low, high - low};
}

// True when `drawn` shows what `picture` does inside `area`: nearly every
// pixel the same colour, leaving room for the odd pixel that rounds the other
// way.
bool showsWithin(const sf::Image& picture, const sf::IntRect& area, const sf::Image& drawn)
{
    const int allowed = area.width * area.height / 100;
    int differing = 0;
    for (unsigned y = 0; y < static_cast<unsigned>(area.height); ++y)
        for (unsigned x = 0; x < static_cast<unsigned>(area.width); ++x)
        {
            const sf::Color p =
                picture.getPixel(static_cast<unsigned>(area.left) + x, static_cast<unsigned>(area.top) + y);
            const sf::Color q = drawn.getPixel(x, y);
            differing += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 8;
            if (differing > allowed)
                return false;
        }
    return true;
}

e2e::SessionOptions onScreen(sf::Vector2u size)
{
    e2e::SessionOptions options;
    options.screenSize = size;
    return options;
}

// One player at the program: a session, its window, and the menus walked by
// the buttons they show.
class Player
{
public:
    explicit Player(e2e::SessionOptions options) : session(program(), withAssets(std::move(options))) {}

    // The test build's program, or another build's named by HED_E2E_PROGRAM
    // (a Release build, to measure it).
    static fs::path program()
    {
        const char* other = std::getenv("HED_E2E_PROGRAM");
        return other != nullptr && *other != '\0' ? fs::path(other) : fs::path(HED_PROGRAM);
    }

    static e2e::SessionOptions withAssets(e2e::SessionOptions options)
    {
        options.assetFolder = HED_ASSET_DIR;
        return options;
    }

    // The window's picture under test-output/e2e, to see what a test saw.
    void savePicture(const std::string& name) const
    {
        const fs::path folder = fs::path(HED_TEST_OUTPUT_DIR) / "e2e";
        fs::create_directories(folder);
        window->capture().saveToFile((folder / (name + ".png")).string());
    }

    // What the screen showed when a wait ran out.
    void saveTimeoutPicture() const
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        savePicture(std::string(test->name()) + "-timeout");
    }

    // Starts the program and waits for its window.
    bool start()
    {
        session.start();
        return attach();
    }

    // Waits for the window of the started program.
    bool attach()
    {
        window = session.waitForWindow();
        if (window)
            parkMouse();
        return window.has_value();
    }

    // The pointer out of the menus' way, in the window's top-right corner.
    void parkMouse() { window->moveMouse({static_cast<int>(window->size().x) - 2, 2}); }

    // Waits for a menu of `count` buttons that is not the menu of `previous`
    // (whose picture differs in its first button).
    std::optional<sf::Image> waitForMenu(std::size_t count, const sf::Image* previous = nullptr)
    {
        auto menu = window->waitForPicture(
            [&](const sf::Image& picture)
            {
                const auto buttons = e2e::findMenuButtons(picture);
                return buttons.size() == count &&
                       (previous == nullptr || differsWithin(picture, *previous, buttons.front()));
            },
            screenTimeout, [this] { return session.isRunning(); });
        if (!menu)
            saveTimeoutPicture();
        return menu;
    }

    // Clicks the button of that index in the menu of `menu` as a careful player
    // does: onto the button, pressed once it shows the pointer over it, let
    // go once it shows itself held down; then the mouse is parked.
    void choose(const sf::Image& menu, std::size_t index)
    {
        const auto buttons = e2e::findMenuButtons(menu);
        ASSERT_LT(index, buttons.size());
        const sf::IntRect button = buttons[index];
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
        window->moveMouse(e2e::centreOf(button));
        // The edge turns red under the pointer; held down, the face does.
        expectShown(showsAt({1, 1}, red), "the button shows no pointer over it");
        window->pressButton(e2e::MouseButton::Left);
        expectShown(showsAt({5, 5}, red), "the button shows no press");
        window->releaseButton(e2e::MouseButton::Left);
        parkMouse();
    }

    // From the main menu to the first card of an Easy run.
    std::optional<sf::Image> startEasyRun()
    {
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

    // Drags a card of the board at rest in `idle` from one board point to
    // another, letting go once the card shows under the pointer there.
    void dragCard(const sf::Image& idle, sf::Vector2f from, sf::Vector2f to)
    {
        const yiv::Letterbox letterbox = fitVirtualScreen(window->size());
        const auto windowPoint = [&](sf::Vector2f boardPoint)
        {
            return sf::Vector2i(letterbox.toTarget(boardPoint));
        };
        window->moveMouse(windowPoint(from));
        window->pressButton(e2e::MouseButton::Left);
        constexpr int steps = 8;
        for (int step = 1; step <= steps; ++step)
        {
            window->moveMouse(windowPoint(from + (to - from) * (static_cast<float>(step) / steps)));
            std::this_thread::sleep_for(20ms);
        }
        // The card is held by the point it was grabbed at, so some way left
        // of the pointer (clear of the cursor) it shows its face.
        const sf::Vector2i beside = windowPoint(to - sf::Vector2f(20.f, 0.f));
        EXPECT_TRUE(window
                        ->waitForPicture(
                            [&](const sf::Image& picture) {
                                return differsWithin(picture, idle, {beside, {4, 4}});
                            },
                            screenTimeout)
                        .has_value())
            << "the card does not follow the pointer";
        window->releaseButton(e2e::MouseButton::Left);
        parkMouse();
    }

    // The board at rest: past its fade-in and animations, so that two
    // pictures in a row are the same.
    std::optional<sf::Image> waitForIdleBoard(const sf::Image* differentFrom = nullptr)
    {
        std::optional<sf::Image> last;
        auto board = window->waitForPicture(
            [&](const sf::Image& picture)
            {
                const bool still =
                    last && !differsWithin(picture, *last, {{0, 0}, sf::Vector2i(picture.getSize())});
                last = picture;
                return still && showsBoard(picture) &&
                       (differentFrom == nullptr ||
                        differsWithin(picture, *differentFrom, {{0, 0}, sf::Vector2i(picture.getSize())}));
            },
            screenTimeout, [this] { return session.isRunning(); });
        if (!board)
            saveTimeoutPicture();
        return board;
    }

    AppSettings_StorageModel savedSettings() const
    {
        return parseSettings(hedtest::readFile(session.settingsFolder() / "settings.json"));
    }

    e2e::ProgramSession session;
    std::optional<e2e::WindowDriver> window;
};

// Settings a player left behind: a window of the display's size or smaller.
void storeSettings(const Player& player, sf::Vector2u resolution, Language language = Language::English)
{
    AppSettings_StorageModel settings;
    settings.video.resolution = resolution;
    settings.video.fullscreen = false;
    settings.audio.language = language;
    fs::create_directories(player.session.settingsFolder());
    std::ofstream(player.session.settingsFolder() / "settings.json") << settingsToText(settings);
}

TEST(GameEndToEnd, AFirstStartIsFullscreenAtTheDesktopSizeAndSavesTheDefaultsOnExit)
{
    Player player(onScreen({640, 480}));
    ASSERT_TRUE(player.start());
    EXPECT_EQ(player.window->size(), sf::Vector2u(640, 480));
    EXPECT_TRUE(player.window->bypassesWindowManager()) << "a fullscreen window";
    const auto mainMenu = player.waitForMenu(5);
    ASSERT_TRUE(mainMenu.has_value());
    player.choose(*mainMenu, 4);

    EXPECT_EQ(player.session.waitForExit(), 0);
    AppSettings_StorageModel defaults;
    defaults.video.resolution = {640, 480};
    EXPECT_EQ(player.savedSettings(), defaults);
    EXPECT_TRUE(fs::exists(player.session.workingFolder() / "stdout.txt"));
    EXPECT_TRUE(fs::exists(player.session.workingFolder() / "stderr.txt"));
}

TEST(GameEndToEnd, ARunStartedFromTheMenusIsPlayedPausedAndLeftForTheMainMenu)
{
    Player player(onScreen({540, 960}));
    storeSettings(player, {540, 960});
    ASSERT_TRUE(player.start());
    const auto board = player.startEasyRun();
    ASSERT_TRUE(board.has_value());

    // Which card the main card is, told by holding its place against the
    // game's own drawing of every card there.
    e2e::ReferenceDrawing reference(player.window->size());
    const sf::IntRect mainCard = pixelsOf(*board, layout.mainCardArea.position, CARD_SIZE);
    std::optional<Card> dragged;
    // The kinds by number, as a failure prints them.
    std::vector<int> shown;
    for (const auto& [id, card] : cardDatabase)
        if (showsWithin(*board, mainCard,
                        reference.cardFace(card, layout.mainCardArea.position, {1.f, 1.f}, mainCard)))
        {
            dragged = card;
            shown.push_back(static_cast<int>(id));
        }
    ASSERT_EQ(shown.size(), 1u) << "the main card, told among the game's cards";
    const sf::IntRect pileTop = pixelsOf(*board, discardPosition, CARD_SIZE * thirdScale);
    const sf::Image onPile = reference.cardFace(*dragged, discardPosition, {thirdScale, thirdScale}, pileTop);
    EXPECT_FALSE(showsWithin(*board, pileTop, onPile)) << "the card on the pile before it was discarded";

    // Dragged onto the discard pile, it is skipped, or its monster strikes
    // first; it lands on the pile either way.
    const auto centre = [](const yiv::Rect& area)
    {
        return area.position + area.size / 2.f;
    };
    player.dragCard(*board, centre(layout.mainCardArea), centre(layout.discardArea));
    if (!player.window->waitForPicture([&](const sf::Image& picture)
                                       { return showsWithin(picture, pileTop, onPile); },
                                       screenTimeout, [&] { return player.session.isRunning(); }))
    {
        player.saveTimeoutPicture();
        ADD_FAILURE() << "the dragged card is not on top of the discard pile";
    }
    ASSERT_TRUE(player.waitForIdleBoard(&*board).has_value());

    const auto pause = player.window->holdKeyUntil(
        XK_Escape, [](const sf::Image& picture) { return e2e::findMenuButtons(picture).size() == 4; },
        screenTimeout);
    ASSERT_TRUE(pause.has_value());
    player.choose(*pause, 2);
    const auto mainMenu = player.waitForMenu(5);
    ASSERT_TRUE(mainMenu.has_value());
    // What the run cost at its peak; a sanitizer build holds several times
    // what a release build does.
    if (const auto peak = player.session.peakResidentKiB())
        RecordProperty("peakResidentKiB", std::to_string(*peak));
    player.choose(*mainMenu, 4);
    EXPECT_EQ(player.session.waitForExit(), 0);
    EXPECT_TRUE(player.savedSettings().save.clearedScenarioNames.empty());
}

TEST(GameEndToEnd, ClosingTheWindowInARunEndsTheProgramAndSavesTheSettings)
{
    Player player(onScreen({480, 800}));
    storeSettings(player, {480, 800}, Language::Polish);
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.startEasyRun().has_value());
    player.window->requestClose();

    EXPECT_EQ(player.session.waitForExit(), 0);
    const AppSettings_StorageModel saved = player.savedSettings();
    EXPECT_EQ(saved.audio.language, Language::Polish);
    EXPECT_TRUE(saved.save.clearedScenarioNames.empty());
}

TEST(GameEndToEnd, SettingsThatCannotBeSavedAtExitEndTheProgramWithTheReasonAndExitCodeOne)
{
    Player player(onScreen({640, 480}));
    // A file where the settings folder should be: nothing can be read or
    // written there.
    std::ofstream(player.session.settingsFolder()) << "in the way";
    ASSERT_TRUE(player.start());
    const auto mainMenu = player.waitForMenu(5);
    ASSERT_TRUE(mainMenu.has_value());
    player.choose(*mainMenu, 4);

    EXPECT_EQ(player.session.waitForExit(), 1);
    EXPECT_THAT(player.session.processErrors(), testing::HasSubstr("Could not save the settings"));
    EXPECT_THAT(hedtest::readFile(player.session.workingFolder() / "stderr.txt"),
                testing::HasSubstr("Could not save the settings"));
    EXPECT_EQ(hedtest::readFile(player.session.settingsFolder()), "in the way");
}

TEST(GameEndToEnd, AMissingAssetFolderEndsTheStartWithTheReasonOnTheErrorStream)
{
    e2e::ProgramSession session(Player::program(), onScreen({320, 240}));
    AppSettings_StorageModel settings;
    settings.video.resolution = {320, 240};
    settings.video.fullscreen = false;
    const std::string stored = settingsToText(settings);
    fs::create_directories(session.settingsFolder());
    std::ofstream(session.settingsFolder() / "settings.json") << stored;

    session.start();
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_THAT(session.processErrors(), testing::HasSubstr("Could not load font"));
    EXPECT_THAT(session.processErrors(), testing::HasSubstr("assets"));
    EXPECT_TRUE(fs::exists(session.workingFolder() / "stdout.txt"));
    EXPECT_THAT(hedtest::readFile(session.workingFolder() / "stderr.txt"),
                testing::Not(testing::HasSubstr("Could not load font")));
    EXPECT_EQ(hedtest::readFile(session.settingsFolder() / "settings.json"), stored);
}

TEST(GameEndToEnd, TheMainMenuSpeaksTheStoredLanguage)
{
    // Both programs at once, each on its display.
    constexpr std::array languages{Language::English, Language::Czech};
    const sf::Vector2u screen{480, 800};
    std::vector<std::unique_ptr<Player>> players;
    for (const Language language : languages)
    {
        players.push_back(std::make_unique<Player>(onScreen(screen)));
        storeSettings(*players.back(), screen, language);
        players.back()->session.start();
    }
    std::vector<sf::Image> menus;
    for (const auto& player : players)
    {
        ASSERT_TRUE(player->attach());
        const auto mainMenu = player->waitForMenu(5);
        ASSERT_TRUE(mainMenu.has_value());
        menus.push_back(*mainMenu);
        player->window->requestClose();
    }
    for (const auto& player : players)
        EXPECT_EQ(player->session.waitForExit(), 0);

    const auto buttons = e2e::findMenuButtons(menus[0]);
    ASSERT_EQ(e2e::findMenuButtons(menus[1]), buttons) << "the same buttons in the same places";
    // Each caption holds against its text of the stored language written in
    // the game's font, and not against the other language's.
    constexpr std::array captions{StringId::Play, StringId::Options, StringId::HowToPlay,
                                  StringId::CardGallery, StringId::Exit};
    ASSERT_EQ(buttons.size(), captions.size());
    constexpr double sameText = 0.9;
    e2e::ReferenceDrawing reference(screen);
    for (std::size_t shown = 0; shown < languages.size(); ++shown)
    {
        const TranslationTable texts(languages[shown]);
        const TranslationTable otherTexts(languages[1 - shown]);
        for (std::size_t i = 0; i < captions.size(); ++i)
        {
            const std::string text = texts.get(captions[i]);
            const std::string other = otherTexts.get(captions[i]);
            const e2e::InkMask caption = e2e::captionInk(menus[shown], buttons[i]);
            EXPECT_GT(e2e::likeness(caption, reference.captionInk(text)), sameText) << "\"" << text << "\"";
            if (other != text)
            {
                EXPECT_LT(e2e::likeness(caption, reference.captionInk(other)), sameText)
                    << "\"" << other << "\" in place of \"" << text << "\"";
            }
        }
    }
}

} // namespace
