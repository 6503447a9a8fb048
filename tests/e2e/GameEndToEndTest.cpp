// The built program, started as a player starts it and driven only through
// its display: real pointer and key events, the window manager's close
// message, and what the screen shows.

#include "MenuButtons.hpp"
#include "Player.hpp"
#include "ReferenceDrawing.hpp"
#include "game/Board.hpp"
#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"
#include "services/SettingsFile.hpp"
#include "services/TranslationTable.hpp"
#include "services/VirtualScreenSize.hpp"
#include "support/FileContents.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

using e2e::Player;
using e2e::screenTimeout;

// The fixed places of the board, in board units.
const Board layout;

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

TEST(GameEndToEnd, AFirstStartIsFullscreenAtTheDesktopSizeAndSavesTheDefaultsOnExit)
{
    Player player(e2e::onScreen({640, 480}));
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
    Player player(e2e::onScreen({540, 960}));
    e2e::storeSettings(player.session, e2e::windowedSettings({540, 960}));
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
    player.discardMainCard(*board);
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
    Player player(e2e::onScreen({480, 800}));
    e2e::storeSettings(player.session, e2e::windowedSettings({480, 800}, Language::Polish));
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
    Player player(e2e::onScreen({640, 480}));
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
    e2e::ProgramSession session(e2e::programUnderTest(), e2e::onScreen({320, 240}));
    const AppSettings_StorageModel settings = e2e::windowedSettings({320, 240});
    e2e::storeSettings(session, settings);

    session.start();
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_THAT(session.processErrors(), testing::HasSubstr("Could not load font"));
    EXPECT_THAT(session.processErrors(), testing::HasSubstr("assets"));
    EXPECT_TRUE(fs::exists(session.workingFolder() / "stdout.txt"));
    EXPECT_THAT(hedtest::readFile(session.workingFolder() / "stderr.txt"),
                testing::Not(testing::HasSubstr("Could not load font")));
    EXPECT_EQ(hedtest::readFile(session.settingsFolder() / "settings.json"), settingsToText(settings));
}

TEST(GameEndToEnd, TheMainMenuSpeaksTheStoredLanguage)
{
    // Both programs at once, each on its display.
    constexpr std::array languages{Language::English, Language::Czech};
    const sf::Vector2u screen{480, 800};
    std::vector<std::unique_ptr<Player>> players;
    for (const Language language : languages)
    {
        players.push_back(std::make_unique<Player>(e2e::onScreen(screen)));
        e2e::storeSettings(players.back()->session, e2e::windowedSettings(screen, language));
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
