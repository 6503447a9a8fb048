/*
 * Drives the real menu screens through the shared screen fixture by pushing the main menu,
 * clicking buttons by caption, holding Back and running frames. Each test then checks the state
 * stack (its top state and its count), the button captions and check marks, or the music player's
 * mode and track counter. Screens opened by a click are checked at once. Exits, the back button
 * and the step from the pre-game screen to the game are checked only after runFrames(1).
 */
#include "screens/AppStateEndGameScreen.hpp"
#include "screens/AppStateGallery.hpp"
#include "screens/AppStateGame.hpp"
#include "screens/AppStateLevelSelect.hpp"
#include "screens/AppStateMainMenu.hpp"
#include "screens/AppStateOptions.hpp"
#include "screens/AppStatePause.hpp"
#include "screens/AppStatePreGame.hpp"
#include "screens/AppStateTutorial.hpp"
#include "support/ScreenTestFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Captions in the order buttonCaptions() must return them; exit comes last, matching
// menuButtons().back() in the first test.
const std::vector<std::string> mainMenuCaptions = {"play", "options", "how to play", "card gallery", "exit"};
const std::vector<std::string> scenarioCaptions = {"easy scenario",      "normal scenario",   "hard scenario",
                                                   "nightmare scenario", "one-room scenario", "back"};

// Every test starts with a 360x640 window; tests that need a desktop size call open again.
class MenuScreensTest : public hedtest::ScreenTestFixture
{
protected:
    void SetUp() override
    {
        ScreenTestFixture::SetUp();
        // The window is opened only if the base setup raised no fatal failure, so open never runs
        // on a fixture whose setup already failed.
        if (!HasFatalFailure())
            open({360, 640});
    }

    void openMainMenu() { app->pushState<AppStateMainMenu>(container(), container().settings); }

    // The main menu, then the scenario selection through its play button.
    void openScenarios()
    {
        openMainMenu();
        clickButton("play");
    }

    // Reads the checked flag of each menu button in menuButtons() order, so the result lines up
    // with scenarioCaptions; a cleared easy scenario alone gives {true, false, false, false,
    // false, false}.
    std::vector<bool> checkMarks()
    {
        std::vector<bool> marks;
        for (const hedtest::MenuButton& entry : menuButtons())
            marks.push_back(entry.checked);
        return marks;
    }
};

TEST_F(MenuScreensTest, TheMainMenuOffersItsFiveButtonsAndStartsTheMenuMusic)
{
    openMainMenu();
    EXPECT_EQ(buttonCaptions(), mainMenuCaptions);
    EXPECT_EQ(container().gui.get<gui::Button>("MainMenu_Button_Exit"), menuButtons().back().button);
    EXPECT_EQ(container().musicPlayer.getMode(), PlaylistKind::Menu);

    // Holding Back on the bottom screen leaves it in place and the stack at one state.
    holdBack(3);
    EXPECT_NE(top<AppStateMainMenu>(), nullptr) << "Back does nothing on the main menu";
    EXPECT_EQ(app->stateCount(), 1u);

    clickButton("exit");
    // The exit empties the stack only once a frame has run.
    runFrames(1);
    EXPECT_EQ(app->stateCount(), 0u);
}

TEST_F(MenuScreensTest, TheMainMenuSpeaksTheLanguageOfTheTextsWhenRebuilt)
{
    // At the size of a common desktop, where the program starts by default.
    open({1280, 720});
    openMainMenu();
    struct Case
    {
        Language language;
        const char* name;
        const char* play;
    };
    for (const Case c : {Case{Language::English, "english", "play"}, Case{Language::Czech, "czech", "hrat"},
                         Case{Language::Polish, "polish", "graj"}})
    {
        container().strings.language = c.language;
        // An empty message to onUncovered rebuilds the top screen with the new language, and the
        // frame that follows draws it for the saved picture.
        app->topState()->onUncovered("");
        runFrames(1);
        EXPECT_EQ(buttonCaptions().front(), c.play);
        savePicture(lastFrame(), std::string("screens/main-menu-") + c.name + ".png");
    }
}

TEST_F(MenuScreensTest, ScenarioButtonsCarryTheCheckMarksOfTheQuotedNames)
{
    struct Case
    {
        std::set<std::string> cleared;
        std::vector<bool> marks;
    };
    // Only names wrapped in quotation marks count: "\"Easy\"" marks the first button and bare Easy
    // marks nothing. "\"Tutorial1\"" matches no button, "\"OneRoom\"" marks the fifth, and back is
    // never marked.
    const Case cases[] = {
        {{}, {false, false, false, false, false, false}},
        {{"\"Easy\""}, {true, false, false, false, false, false}},
        {{"Easy"}, {false, false, false, false, false, false}},
        {{"\"Normal\"", "\"Tutorial1\"", "\"OneRoom\""}, {false, true, false, false, true, false}},
    };
    open({1280, 720});
    for (const Case& c : cases)
    {
        container().settings.clearedScenarioNames = c.cleared;
        // Each case pushes a new selection screen, so its buttons are built from the cleared names
        // just set.
        app->pushState<AppStateLevelSelect>(container(), container().settings);
        EXPECT_EQ(buttonCaptions(), scenarioCaptions);
        EXPECT_EQ(checkMarks(), c.marks);
    }
    runFrames(1);
    savePicture(lastFrame(), "screens/scenarios-with-check-marks.png");
}

TEST_F(MenuScreensTest, AScenarioIsStartedThroughThePreGameScreen)
{
    openScenarios();
    ASSERT_NE(top<AppStateLevelSelect>(), nullptr);
    clickButton("normal scenario");
    ASSERT_NE(top<AppStatePreGame>(), nullptr);
    runFrames(1);
    ASSERT_NE(top<AppStateGame>(), nullptr);
    // The game's turn limit equals a freshly built Normal board's, showing that the chosen
    // scenario reached the game.
    EXPECT_EQ(top<AppStateGame>()->getBoard().turnLimit, Board(Scenario::Normal).turnLimit);
    // Main menu, scenario list, pre-game screen and game all stay stacked.
    EXPECT_EQ(app->stateCount(), 4u);
}

TEST_F(MenuScreensTest, BackAndTheBackButtonReturnToTheMainMenu)
{
    openScenarios();
    holdBack(1);
    EXPECT_NE(top<AppStateMainMenu>(), nullptr);

    clickButton("play");
    clickButton("back");
    runFrames(1);
    EXPECT_NE(top<AppStateMainMenu>(), nullptr);
    EXPECT_EQ(buttonCaptions(), mainMenuCaptions);
}

TEST_F(MenuScreensTest, TheWayBackFromAWinShowsItsCheckMarkAndThePauseMenusWayBackEndsOnTheMainMenu)
{
    openScenarios();
    clickButton("easy scenario");
    runFrames(1);
    AppStateGame* game = top<AppStateGame>();
    ASSERT_NE(game, nullptr);
    // The run is won in the next frame.
    GameEndAnimation end{.survived = true};
    // With the timer already at its duration, the survived end animation finishes in the next
    // frame and opens the end screen.
    end.timer.elapsed = end.timer.duration;
    game->getBoard().animation = end;
    runFrames(1);
    ASSERT_NE(top<AppStateEndGameScreen>(), nullptr);
    clickButton("back to scenarios");
    runFrames(1);
    ASSERT_NE(top<AppStateLevelSelect>(), nullptr);
    // The easy scenario now carries its check mark after the win.
    EXPECT_EQ(checkMarks(), (std::vector<bool>{true, false, false, false, false, false}));

    // The pause menu's way back passes through the scenario list, rebuilt or not.
    clickButton("hard scenario");
    runFrames(1);
    // Back during the game opens the pause menu.
    holdBack(1);
    ASSERT_NE(top<AppStatePause>(), nullptr);
    clickButton("back to main menu");
    runFrames(1);
    ASSERT_NE(top<AppStateMainMenu>(), nullptr);
    EXPECT_EQ(app->stateCount(), 1u);
    EXPECT_EQ(buttonCaptions(), mainMenuCaptions);
    // The rebuilt menu answers the mouse.
    clickButton("exit");
    runFrames(1);
    EXPECT_EQ(app->stateCount(), 0u);
}

TEST_F(MenuScreensTest, TheMusicFollowsTheScreensBetweenTheMenuAndTheGameLists)
{
    openScenarios();
    const std::string menuTrack = container().musicPlayer.getCurrentTrack();
    // The counter is static and grows each time a track starts; later checks measure from this
    // value.
    const std::uint64_t started = MusicPlayer::getTrackCounter();

    // Leaving the scenario list, the options, the how-to-play pages or the
    // gallery for the main menu keeps the menu track.
    holdBack(1);
    // Each caption comes with a check that the screen it opens is on top.
    const std::pair<const char*, std::function<bool()>> others[] = {
        {"options",
         [this]
         {
             return top<AppStateOptions>() != nullptr;
         }},
        {"how to play",
         [this]
         {
             return top<AppStateTutorial>() != nullptr;
         }},
        {"card gallery",
         [this]
         {
             return top<AppStateGallery>() != nullptr;
         }},
    };
    for (const auto& [caption, opened] : others)
    {
        SCOPED_TRACE(caption);
        clickButton(caption);
        ASSERT_TRUE(opened());
        holdBack(1);
        ASSERT_NE(top<AppStateMainMenu>(), nullptr);
    }
    EXPECT_EQ(container().musicPlayer.getCurrentTrack(), menuTrack);
    // An unchanged counter shows that no track was restarted while moving between menu screens.
    EXPECT_EQ(MusicPlayer::getTrackCounter(), started);

    clickButton("play");
    clickButton("easy scenario");
    runFrames(1);
    EXPECT_EQ(container().musicPlayer.getMode(), PlaylistKind::Game);
    // Entering the game starts exactly one track, from the game list.
    EXPECT_EQ(MusicPlayer::getTrackCounter(), started + 1);

    holdBack(1);
    clickButton("back to main menu");
    runFrames(1);
    ASSERT_NE(top<AppStateMainMenu>(), nullptr);
    EXPECT_EQ(container().musicPlayer.getMode(), PlaylistKind::Menu);
    // Returning to the main menu starts a new menu track, so the counter grows by two in all.
    EXPECT_EQ(MusicPlayer::getTrackCounter(), started + 2) << "the next menu track";
}

} // namespace
