#include "StandInScreen.hpp"
#include "game/CardDatabase.hpp"
#include "gui/CheckBox.hpp"
#include "platform/AtomicFile.hpp"
#include "screens/AppStateEndGameScreen.hpp"
#include "screens/AppStateGallery.hpp"
#include "screens/AppStateGame.hpp"
#include "screens/AppStateGameOverScreen.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStateOptions.hpp"
#include "screens/AppStatePause.hpp"
#include "screens/AppStatePreGame.hpp"
#include "screens/AppStateTutorial.hpp"
#include "screens/OptionValues.hpp"
#include "services/SettingsFile.hpp"
#include "services/VirtualScreenSize.hpp"
#include "support/ScreenTestFixture.hpp"
#include "support/ScriptedBoard.hpp"
#include "support/SizeWithoutFullscreenMode.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace
{

using hedtest::StandInScreen;

std::vector<Card> inOrder(const std::list<Card>& cards)
{
    return {cards.begin(), cards.end()};
}

// The share of the picture's column x whose pixels are not `ground`.
float shareUnlike(const sf::Image& picture, unsigned x, sf::Color ground)
{
    const unsigned height = picture.getSize().y;
    unsigned unlike = 0;
    for (unsigned y = 0; y < height; ++y)
        unlike += picture.getPixel(x, y) != ground ? 1u : 0u;
    return static_cast<float>(unlike) / static_cast<float>(height);
}

// How many layers of the touch controls' translucent grey lie over a pixel
// that shows `bare` without them: the one of the window-wide pointer area, or
// that and a button's.
int greyLayersOver(sf::Color bare, sf::Color covered)
{
    const auto distance = [&](int layers)
    {
        const std::array<sf::Uint8, 3> under{bare.r, bare.g, bare.b};
        const std::array<sf::Uint8, 3> over{covered.r, covered.g, covered.b};
        int total = 0;
        for (std::size_t i = 0; i < under.size(); ++i)
        {
            float expected = under[i];
            for (int layer = 0; layer < layers; ++layer)
                expected = (expected * 127.f + 128.f * 128.f) / 255.f;
            total += std::abs(static_cast<int>(std::lround(expected)) - static_cast<int>(over[i]));
        }
        return total;
    };
    return distance(1) <= distance(2) ? 1 : 2;
}

sf::Event mouseButton(sf::Event::EventType type, sf::Mouse::Button button, sf::Vector2f at)
{
    sf::Event event;
    event.type = type;
    event.mouseButton = {button, static_cast<int>(at.x), static_cast<int>(at.y)};
    return event;
}

// The stack below a run: a stand-in for the scenario selection, then the
// pre-game screen of the Easy scenario, pushed from an input step as the
// selection pushes it.
class PlayScreenTest : public hedtest::ScreenTestFixture
{
protected:
    // What the screens of the test were uncovered with, as "name(message)".
    std::vector<std::string> log;

    void SetUp() override
    {
        ScreenTestFixture::SetUp();
        if (HasFatalFailure())
            return;
        open({360, 640});
        app->pushState<StandInScreen>(log, "selection");
        chooseEasyAtNextInput();
    }

    // The stand-in for the scenario selection pushes the pre-game screen at its
    // next input step.
    void chooseEasyAtNextInput()
    {
        top<StandInScreen>()->nextInput = [this](yiv::Application& application)
        {
            application.pushState<AppStatePreGame>(container(), container().settings, Scenario::Easy);
        };
    }

    // Runs the frame of the choice and the one that starts the run.
    AppStateGame& startRun()
    {
        runFrames(2);
        AppStateGame* game = top<AppStateGame>();
        if (game == nullptr)
            throw std::runtime_error("no run started");
        return *game;
    }

    // Runs until the fade-in is over and the first card lies in play.
    void waitForFirstCard(AppStateGame& game) { waitForRest(game.getBoard()); }

    // Runs until the board is at rest with a card in play. Each animation is
    // brought to its end at once: the run takes the same steps, without the
    // test spinning through the animations' real time.
    void waitForRest(Board& board)
    {
        ASSERT_TRUE(runFramesUntil(
            [&]
            {
                if (board.animation)
                    getTimer(*board.animation).elapsed = getTimer(*board.animation).duration;
                return board.mainCard && !board.animation;
            }));
    }

    // Puts a screen above the play screen that pops at its first input step
    // with `message`.
    void coverAndPopWith(const std::string& message)
    {
        app->pushState<StandInScreen>(log, "above");
        top<StandInScreen>()->nextInput = [message](yiv::Application& application)
        {
            application.requestPop(message);
        };
    }

    // Lets the run end in the next frame: the end-of-run fade about to finish.
    void endRunNextFrame(AppStateGame& game, bool survived)
    {
        GameEndAnimation end{.survived = survived};
        end.timer.elapsed = end.timer.duration;
        game.getBoard().animation = end;
    }

    // A drag with the left button from one board point to another, with a
    // frame between the steps; the run's own steps do the rest.
    void dragCard(AppStateGame& game, sf::Vector2f from, sf::Vector2f to)
    {
        const sf::Vector2f start = windowPointOf(from);
        const sf::Vector2f end = windowPointOf(to);
        game.handleWindowEvent(mouseButton(sf::Event::MouseButtonPressed, sf::Mouse::Left, start));
        runFrames(1);
        sf::Event move;
        move.type = sf::Event::TouchMoved;
        move.touch = {0, static_cast<int>(end.x), static_cast<int>(end.y)};
        game.handleWindowEvent(move);
        runFrames(1);
        game.handleWindowEvent(mouseButton(sf::Event::MouseButtonReleased, sf::Mouse::Left, end));
        runFrames(1);
    }

    sf::Vector2f windowPointOf(sf::Vector2f boardPoint) const
    {
        return fitVirtualScreen(window->renderWindow.getSize()).toTarget(boardPoint);
    }
};

TEST_F(PlayScreenTest, ChoosingAScenarioShowsOneBlackFrameThenTheRunFadingIn)
{
    runFrames(1);
    ASSERT_NE(top<AppStatePreGame>(), nullptr);
    const sf::Image blackFrame = lastFrame();
    for (unsigned y = 0; y < blackFrame.getSize().y; y += 7)
        for (unsigned x = 0; x < blackFrame.getSize().x; x += 7)
            ASSERT_EQ(blackFrame.getPixel(x, y), sf::Color::Black) << x << ", " << y;

    runFrames(1);
    AppStateGame* game = top<AppStateGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(app->stateCount(), 3u);
    const auto* fade = std::get_if<FadeInAnimation>(&*game->getBoard().animation);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->timer.elapsed, 0) << "drawn in the frame it was pushed, before any step of its own";
    EXPECT_EQ(container().musicPlayer.getMode(), PlaylistKind::Game);
}

TEST_F(PlayScreenTest, RetryAfterADeathStartsAFreshRunOnTheNextFrame)
{
    AppStateGame& first = startRun();
    waitForFirstCard(first);
    Board& used = first.getBoard();
    used.lives = 2;
    used.inventory[0].reset();
    used.statistics = {4, 1, 2, 3};
    used.rollBalances.crimsonHead = 2;
    const std::vector<Card> firstDeck = inOrder(used.deck);
    used.statistics.turnsTaken = used.turnLimit;
    endRunNextFrame(first, false);
    runFrames(1);
    ASSERT_NE(top<AppStateGameOverScreen>(), nullptr);

    clickButton("retry");
    runFrames(1);
    EXPECT_NE(top<AppStatePreGame>(), nullptr) << "the pre-game screen stays for the next run";
    runFrames(1);
    AppStateGame* second = top<AppStateGame>();
    ASSERT_NE(second, nullptr);
    const Board& fresh = second->getBoard();
    EXPECT_EQ(fresh.lives, 5);
    EXPECT_EQ(fresh.maxLives, 5);
    ASSERT_TRUE(fresh.inventory[0].has_value());
    EXPECT_EQ(*fresh.inventory[0], getCardById(CardId::Pistol));
    EXPECT_FALSE(fresh.inventory[1] || fresh.inventory[2]);
    EXPECT_EQ(fresh.statistics, GameStatistics{});
    EXPECT_EQ(fresh.rollBalances, RollBalances{});
    EXPECT_FALSE(fresh.mainCard.has_value());
    ASSERT_TRUE(fresh.animation && std::holds_alternative<FadeInAnimation>(*fresh.animation));
    EXPECT_EQ(std::get<FadeInAnimation>(*fresh.animation).timer.elapsed, 0);
    // The first deck lost its first card to the board; the new one is whole
    // and shuffled anew.
    EXPECT_EQ(fresh.deck.size(), firstDeck.size() + 1);
    const std::vector<Card> freshDeck = inOrder(fresh.deck);
    EXPECT_NE(std::vector<Card>(std::next(freshDeck.begin()), freshDeck.end()), firstDeck);
    EXPECT_TRUE(log.empty()) << "nothing below the pre-game screen saw the message";
}

TEST_F(PlayScreenTest, WaysBackToTheMenusLeaveBothGameScreensInOneFrame)
{
    for (const std::string& message :
         {appStateMessageText<PopIfNotMenu>(), appStateMessageText<PopIfNotLevelSelect>()})
    {
        SCOPED_TRACE(message);
        startRun();
        coverAndPopWith(message);
        runFrames(1);
        EXPECT_EQ(app->stateCount(), 1u);
        EXPECT_EQ(log, std::vector<std::string>{StandInScreen::entry("selection", message)});
        log.clear();
        chooseEasyAtNextInput();
    }
}

TEST_F(PlayScreenTest, APauseInTheMiddleOfADragResumesWithThePointerReleased)
{
    AppStateGame& game = startRun();
    waitForFirstCard(game);
    Board& board = game.getBoard();
    const Card mainCard = *board.mainCard;

    // A drag of the main card is under way when the screen above opens.
    const sf::Vector2f grab = windowPointOf({44.f, 84.f});
    game.handleWindowEvent(mouseButton(sf::Event::MouseButtonPressed, sf::Mouse::Left, grab));
    runFrames(1);
    sf::Event move;
    move.type = sf::Event::TouchMoved;
    move.touch = {0, static_cast<int>(grab.x), static_cast<int>(grab.y) + 40};
    game.handleWindowEvent(move);
    runFrames(1);
    ASSERT_TRUE(board.drag && board.drag->fromMainCard);

    const sf::Vector2f lastPosition = board.drag->position;

    // Back opens the pause menu in the middle of the drag. The menu leaves the
    // touch controls at rest, so the run's step of that same frame reads the
    // pointer released and drops the card where the drag stood: on the main
    // card's own place, so it goes back.
    holdBack(1);
    ASSERT_NE(top<AppStatePause>(), nullptr);
    EXPECT_FALSE(board.drag.has_value());
    ASSERT_TRUE(board.animation && std::holds_alternative<ReturnCardAnimation>(*board.animation));
    EXPECT_EQ(std::get<ReturnCardAnimation>(*board.animation).position, lastPosition);
    const std::int64_t pausedAt = getTimer(*board.animation).elapsed;

    // Paused, the run stands still; Back resumes it where it stood.
    runFrames(3);
    holdBack(1);
    ASSERT_EQ(top<AppStateGame>(), &game);
    EXPECT_EQ(getTimer(*board.animation).elapsed, pausedAt);
    EXPECT_EQ(container().touchControls.getStickOffset(), sf::Vector2f());
    waitForRest(board);
    EXPECT_EQ(*board.mainCard, mainCard);
    EXPECT_EQ(board.statistics.turnsTaken, 0);
    EXPECT_FALSE(board.drag.has_value());
}

TEST_F(PlayScreenTest, OnlyTheLeftButtonDragsWhileTheRightOnlyPressesAndReleases)
{
    struct Case
    {
        sf::Mouse::Button button;
        bool reachesDiscard;
    };
    for (const Case c : {Case{sf::Mouse::Right, false}, Case{sf::Mouse::Left, true}})
    {
        SCOPED_TRACE(c.button);
        AppStateGame& game = startRun();
        waitForFirstCard(game);
        Board& board = game.getBoard();
        const sf::Vector2f grab = windowPointOf({44.f, 84.f});
        const sf::Vector2f discard = windowPointOf({105.f, 100.f});

        game.handleWindowEvent(mouseButton(sf::Event::MouseButtonPressed, c.button, grab));
        runFrames(1);
        // The screen asks the mouse itself whether the left button is held;
        // nothing holds it on the test display, so a real left-button move is
        // sent as the touch move it becomes.
        sf::Event move;
        if (c.button == sf::Mouse::Left)
        {
            move.type = sf::Event::TouchMoved;
            move.touch = {0, static_cast<int>(discard.x), static_cast<int>(discard.y)};
        }
        else
        {
            move.type = sf::Event::MouseMoved;
            move.mouseMove = {static_cast<int>(discard.x), static_cast<int>(discard.y)};
        }
        game.handleWindowEvent(move);
        runFrames(1);
        game.handleWindowEvent(mouseButton(sf::Event::MouseButtonReleased, c.button, discard));
        runFrames(1);

        EXPECT_FALSE(board.drag.has_value());
        // Dropped where it was grabbed, the card goes back; on the discard
        // pile it is skipped (or its monster catches the player first).
        ASSERT_TRUE(board.animation.has_value());
        EXPECT_EQ(std::holds_alternative<ReturnCardAnimation>(*board.animation), !c.reachesDiscard);

        coverAndPopWith(appStateMessageText<PopIfNotLevelSelect>());
        runFrames(1);
        chooseEasyAtNextInput();
    }
}

TEST_F(PlayScreenTest, AWinIsRecordedOnceAndSavedAtOnce)
{
    for (int run = 0; run < 2; ++run)
    {
        AppStateGame& game = run == 0 ? startRun() : *top<AppStateGame>();
        game.getBoard().statistics = {7, 2, 5, 3};
        endRunNextFrame(game, true);
        runFrames(1);
        ASSERT_NE(top<AppStateEndGameScreen>(), nullptr);
        const nlohmann::json saved = nlohmann::json::parse(hedtest::readFile(settingsPath()));
        EXPECT_EQ(saved["save"]["clearedScenarioNames"], nlohmann::json::array({"\"Easy\""}));
        EXPECT_EQ(container().settings.clearedScenarioNames, std::set<std::string>{"\"Easy\""});
        // The victory screen shows the run's counters.
        for (const char* count : {"7", "2", "5", "3"})
            EXPECT_TRUE(
                findWidget<gui::Label>([&](const gui::Label& label) { return label.getText() == count; }))
                << count;
        if (run == 0)
        {
            clickButton("retry");
            runFrames(2);
        }
    }
}

TEST_F(PlayScreenTest, AFailedSaveAfterAWinIsReportedAndTheRunStillEnds)
{
    const std::string oldSettings = settingsToText(AppSettings_StorageModel{});
    struct Case
    {
        const char* what;
        std::function<void()> breakTheFolder;
        // What stands where the settings go afterwards.
        std::string fileAfter;
    };
    const Case cases[] = {
        {"the file cannot be replaced: a folder stands where its new text is written first",
         [&]
         {
             std::filesystem::create_directories(settingsPath().parent_path());
             std::ofstream(settingsPath()) << oldSettings;
             std::filesystem::create_directories(platform::temporaryPathFor(settingsPath()) / "in-the-way");
         },
         oldSettings},
        {"the folder cannot be made: a file stands where it goes",
         [this] { std::ofstream(configHome() / "HollowEstateDreads") << "in the way"; }, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(configHome());
        std::filesystem::create_directories(configHome());
        c.breakTheFolder();
        AppStateGame& game = startRun();
        endRunNextFrame(game, true);
        const std::size_t logged = errorLog().size();
        EXPECT_NO_THROW(runFrames(1));
        EXPECT_THAT(errorLog().substr(logged), testing::HasSubstr("Could not save the settings"));
        EXPECT_TRUE(container().settings.clearedScenarioNames.contains("\"Easy\""));
        EXPECT_EQ(hedtest::readFile(settingsPath()), c.fileAfter) << "the old file stays whole";
        EXPECT_NE(top<AppStateEndGameScreen>(), nullptr) << "the victory screen all the same";

        clickButton("back to scenarios");
        runFrames(1);
        chooseEasyAtNextInput();
    }
}

TEST_F(PlayScreenTest, ALossShowsTheGameOverScreenWithItsCauseAndSavesNothing)
{
    struct Case
    {
        const char* cause;
        std::function<void(Board&)> lose;
        const char* deathText;
    };
    const Case cases[] = {
        {"the turns ran out", [](Board& board) { board.statistics.turnsTaken = board.turnLimit; },
         "infection had turned you into a zombie"},
        {"a zombie struck the last blow",
         [](Board& board)
         {
             board.lives = 0;
             board.mainCard = getCardById(CardId::Zombie);
         },
         "zombie ate your brain"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cause);
        AppStateGame& game = startRun();
        waitForFirstCard(game);
        c.lose(game.getBoard());
        endRunNextFrame(game, false);
        runFrames(1);
        ASSERT_NE(top<AppStateGameOverScreen>(), nullptr);
        EXPECT_TRUE(
            findWidget<gui::Label>([&](const gui::Label& label) { return label.getText() == c.deathText; }));
        EXPECT_FALSE(std::filesystem::exists(settingsPath()));
        EXPECT_TRUE(container().settings.clearedScenarioNames.empty());

        clickButton("back to scenarios");
        runFrames(1);
        EXPECT_EQ(log.back(), StandInScreen::entry("selection", appStateMessageText<PopIfNotLevelSelect>()));
        chooseEasyAtNextInput();
    }
}

TEST_F(PlayScreenTest, FocusPausesAndResumesTheGameMusicWhileTheRunGoesOn)
{
    AppStateGame& game = startRun();
    const std::string track = container().musicPlayer.getCurrentTrack();
    ASSERT_FALSE(track.empty());
    sf::Music& music = container().resourceManager.get<sf::Music>(track);
    ASSERT_EQ(music.getStatus(), sf::Music::Playing);

    sf::Event focus;
    focus.type = sf::Event::LostFocus;
    game.handleWindowEvent(focus);
    EXPECT_EQ(music.getStatus(), sf::Music::Paused);
    // The run goes on: the fade-in ends and the first card is drawn. (The
    // test display may hand the window the focus meanwhile.)
    waitForFirstCard(game);

    focus.type = sf::Event::GainedFocus;
    game.handleWindowEvent(focus);
    EXPECT_EQ(music.getStatus(), sf::Music::Playing);
    EXPECT_EQ(container().musicPlayer.getCurrentTrack(), track);
}

TEST_F(PlayScreenTest, ClosingTheWindowEndsTheProgramAfterTheFrame)
{
    AppStateGame& game = startRun();
    sf::Event closed;
    closed.type = sf::Event::Closed;
    game.handleWindowEvent(closed);
    runFrames(1);
    EXPECT_EQ(app->stateCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(settingsPath()))
        << "the entry function saves at exit, not the screen";
}

TEST_F(PlayScreenTest, TheTouchButtonsOpenTheirScreensAndTheRunWaitsBelow)
{
    struct Case
    {
        TouchControls::Index button;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {TouchControls::TutorialButton,
         [this]
         {
             return top<AppStateTutorial>() != nullptr;
         }},
        {TouchControls::GalleryButton,
         [this]
         {
             return top<AppStateGallery>() != nullptr;
         }},
    };
    AppStateGame& game = startRun();
    waitForFirstCard(game);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        // A click on the button: the mouse is finger 0.
        const sf::Vector2f centre = container().touchControls.getControls()[c.button].area.position;
        game.handleWindowEvent(mouseButton(sf::Event::MouseButtonPressed, sf::Mouse::Left, centre));
        game.handleWindowEvent(mouseButton(sf::Event::MouseButtonReleased, sf::Mouse::Left, centre));
        runFrames(1);
        ASSERT_TRUE(c.opened());
        // Covered, the run stands still: an animation started now has not
        // moved when the screen above leaves.
        game.getBoard().animation = FadeInAnimation{};
        runFrames(3);
        holdBack(1);
        ASSERT_EQ(top<AppStateGame>(), &game);
        EXPECT_EQ(getTimer(*game.getBoard().animation).elapsed, 0);
        EXPECT_EQ(container().touchControls.getStickOffset(), sf::Vector2f());
        waitForRest(game.getBoard());
    }
}

TEST_F(PlayScreenTest, PicturesOfABoardInPlay)
{
    for (const sf::Vector2u size : {sf::Vector2u(540, 960), sf::Vector2u(1280, 720)})
    {
        open(size);
        app->pushState<StandInScreen>(log, "selection");
        chooseEasyAtNextInput();
        AppStateGame& game = startRun();
        waitForFirstCard(game);
        Board& board = game.getBoard();
        // The pistol fired at the first card.
        dragCard(game, hedtest::at::slot(0), hedtest::at::mainCard);
        waitForRest(board);
        runFrames(1);
        savePicture(lastFrame(), fmt::format("screens/board-in-play-{}x{}.png", size.x, size.y));

        // Letterboxed: the window's sides (or top and bottom) show the same
        // colour, the board between them shows more.
        const sf::Image picture = lastFrame();
        const sf::Color corner = picture.getPixel(0, 0);
        EXPECT_EQ(picture.getPixel(size.x - 1, size.y - 1), corner);
        EXPECT_NE(picture.getPixel(size.x / 2, size.y / 2), corner);
    }
}

TEST_F(PlayScreenTest, AfterTheWindowChangesSizeTheBoardIsDrawnAndHitInItsNewLetterbox)
{
    // A size with no fullscreen mode: going fullscreen, or picking a listed
    // resolution, gives the window another shape.
    const sf::Vector2u windowed = hedtest::sizeWithoutFullscreenMode();
    const std::vector<sf::Vector2u> sizes = listResolutions(sf::VideoMode::getFullscreenModes());
    ASSERT_FALSE(sizes.empty()) << "the display lists no fullscreen mode to pick";

    struct Case
    {
        const char* what;
        bool underARun;
    };
    for (const Case c :
         {Case{"fullscreen under a paused run", true}, Case{"another resolution before the run", false}})
    {
        SCOPED_TRACE(c.what);
        open(windowed);
        app->pushState<StandInScreen>(log, "selection");
        chooseEasyAtNextInput();
        AppStateGame* game = nullptr;
        if (c.underARun)
        {
            game = &startRun();
            waitForFirstCard(*game);
            holdBack(1);
            clickButton("options");
            ASSERT_NE(top<AppStateOptions>(), nullptr);
            click(findWidget<gui::CheckBox>());
            clickButton("back");
            runFrames(1);
            clickButton("resume game");
            runFrames(1);
            ASSERT_EQ(top<AppStateGame>(), game);
        }
        else
        {
            app->pushState<AppStateOptions>(container(), settings(), false);
            const auto resolutionBox = findWidget<gui::ComboBox>(
                [&](const gui::ComboBox& box)
                { return box.getItems().back() == formatResolution(sizes.back()); });
            ASSERT_NE(resolutionBox, nullptr);
            pick(*resolutionBox, sizes.size() - 1);
            clickButton("back");
            runFrames(1);
            game = &startRun();
            waitForFirstCard(*game);
        }
        const sf::Vector2u size = window->renderWindow.getSize();
        ASSERT_NE(size, windowed);

        runFrames(1);
        const sf::Image picture = lastFrame();
        savePicture(picture, fmt::format("screens/board-after-{}-{}x{}.png",
                                         c.underARun ? "flip" : "resolution", size.x, size.y));
        // The board's sides lie where the new letterbox puts them: beside
        // them only the screen's ground, just inside them the board.
        const yiv::Letterbox box = fitVirtualScreen(size);
        const float left = box.offset.x;
        const float right = box.toTarget(VIRTUAL_SCREEN_SIZE).x;
        const sf::Color ground = picture.getPixel(0, size.y - 1);
        for (const float inside : {left + 1.f, right - 2.f})
            EXPECT_GT(shareUnlike(picture, static_cast<unsigned>(inside), ground), 0.15f)
                << "column " << inside;
        for (const float outside : {left - 3.f, right + 2.f})
            EXPECT_LT(shareUnlike(picture, static_cast<unsigned>(outside), ground), 0.05f)
                << "column " << outside;

        // The touch buttons are drawn round where they are hit.
        settings().input.showTouchControls = true;
        runFrames(1);
        const sf::Image covered = lastFrame();
        settings().input.showTouchControls = false;
        savePicture(covered,
                    fmt::format("screens/touch-controls-after-{}.png", c.underARun ? "flip" : "resolution"));
        for (const TouchControls::Index button :
             {TouchControls::BackButton, TouchControls::TutorialButton, TouchControls::GalleryButton})
        {
            const yiv::Circle& area = container().touchControls.getControls()[button].area;
            const auto layersAt = [&](float dx, float dy)
            {
                const sf::Vector2f p = area.position + sf::Vector2f(dx, dy) * area.radius;
                const auto x = static_cast<unsigned>(p.x);
                const auto y = static_cast<unsigned>(p.y);
                return greyLayersOver(picture.getPixel(x, y), covered.getPixel(x, y));
            };
            EXPECT_EQ(layersAt(-0.6f, 0.f), 2) << "button " << button;
            EXPECT_EQ(layersAt(0.6f, 0.f), 2) << "button " << button;
            EXPECT_EQ(layersAt(0.f, 0.6f), 2) << "button " << button;
            EXPECT_EQ(layersAt(0.f, 1.5f), 1) << "button " << button;
        }

        // A drag from where the main card is drawn to where the discard pile
        // is drawn discards it.
        Board& board = game->getBoard();
        board.mainCard = getCardById(CardId::GreenHerb);
        dragCard(*game, hedtest::at::mainCard, hedtest::at::discard);
        ASSERT_TRUE(board.animation && std::holds_alternative<SkipCardAnimation>(*board.animation));
        waitForRest(board);
        ASSERT_FALSE(board.discardPile.empty());
        EXPECT_EQ(board.discardPile.back(), getCardById(CardId::GreenHerb));
    }
}

} // namespace
