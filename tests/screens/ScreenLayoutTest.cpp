// The GUI is shared by the screens and their buttons call back into the
// screen that built them: a screen takes its layout along when it goes, and
// the menu it uncovers shows its own again.

#include "StandInScreen.hpp"
#include "screens/AppStateEndGameScreen.hpp"
#include "screens/AppStateGallery.hpp"
#include "screens/AppStateLevelSelect.hpp"
#include "screens/AppStateMainMenu.hpp"
#include "screens/AppStateOptions.hpp"
#include "screens/AppStatePause.hpp"
#include "screens/AppStateTutorial.hpp"
#include "support/ScreenTestFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Push = std::function<void(yiv::Application&, DependencyContainer&)>;

class ScreenLayoutTest : public hedtest::ScreenTestFixture
{
protected:
    void SetUp() override
    {
        ScreenTestFixture::SetUp();
        // The view opens only when the base SetUp had no fatal failure, because a failed assertion
        // there returns early and leaves the fixture unready.
        if (!HasFatalFailure())
            open({480, 640});
    }

    // The middle of every button now in the GUI.
    std::vector<sf::Vector2f> buttonCentres()
    {
        std::vector<sf::Vector2f> centres;
        for (const gui::Button::Ptr& button : findWidgets<gui::Button>())
        {
            const sf::FloatRect rect = button->getAbsoluteRect();
            // Takes the middle of the absolute rect. For example, a button at left 10 and width
            // 100 gives x = 10 + 100 / 2 = 60.
            centres.emplace_back(rect.left + rect.width / 2, rect.top + rect.height / 2);
        }
        return centres;
    }

    // Filled by StandInScreen each time it is uncovered. Each case clears it, so the check only
    // sees that case's entries.
    std::vector<std::string> log;
};

TEST_F(ScreenLayoutTest, AScreenThatLeavesTakesItsButtonsOutOfTheGui)
{
    // Each case gives how to push the screen, the caption of the button that leaves it, and the
    // message the screen below should get. An empty message means a plain pop.
    struct Case
    {
        const char* name;
        Push push;
        StringId leaveBy;
        std::string uncoveredWith;
    };
    const std::vector<Case> cases = {
        {"pause menu", [](auto& a, auto& c) { a.template pushState<AppStatePause>(c, c.settings); },
         StringId::ResumeGame, ""},
        {"gallery", [](auto& a, auto& c) { a.template pushState<AppStateGallery>(c); }, StringId::Back, ""},
        {"how to play", [](auto& a, auto& c) { a.template pushState<AppStateTutorial>(c); }, StringId::Back,
         ""},
        {"options", [](auto& a, auto& c) { a.template pushState<AppStateOptions>(c, c.settings, false); },
         StringId::Back, ""},
        {"scenario selection",
         [](auto& a, auto& c) { a.template pushState<AppStateLevelSelect>(c, c.settings); }, StringId::Back,
         ""},
        {"victory",
         [](auto& a, auto& c) { a.template pushState<AppStateEndGameScreen>(c, GameStatistics{}); },
         StringId::Retry, appStateMessageText<RestartGame>()},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        log.clear();
        app->pushState<hedtest::StandInScreen>(log, "below");
        each.push(*app, container());
        // One frame lets the pushed screen build its layout before the button centres are taken.
        runFrames(1);
        const std::vector<sf::Vector2f> wereButtons = buttonCentres();
        ASSERT_FALSE(wereButtons.empty());

        clickButton(container().strings.get(each.leaveBy));
        runFrames(1);
        ASSERT_EQ(app->stateCount(), 1u);
        EXPECT_TRUE(gui().getRoot().getWidgets().empty());

        // Nothing left there to call into the screen that went.
        for (const sf::Vector2f centre : wereButtons)
            clickAt(gui(), centre);
        runFrames(1);
        EXPECT_EQ(app->stateCount(), 1u);
        // Exactly one entry is expected, from the leave itself. A click on a leftover button
        // reaching the departed screen could pop or push again and change the count or the log.
        EXPECT_EQ(log, std::vector<std::string>{hedtest::StandInScreen::entry("below", each.uncoveredWith)});

        // Empties the stack so the next case starts from no screens at all.
        app->requestExit();
        runFrames(1);
    }
}

TEST_F(ScreenLayoutTest, AScreenGoingBelowAnotherLeavesTheLayoutAbove)
{
    // The pause menu exists first and the options screen is built over it. Destroying the pause
    // menu while options lives must leave the options layout, including its Back button, in the
    // GUI.
    auto pause = std::make_unique<AppStatePause>(*app, container(), settings());
    {
        const AppStateOptions options(*app, container(), settings(), true);
        pause.reset();
        EXPECT_NE(findButton(container().strings.get(StringId::Back)), nullptr);
    }
    // Once the options screen goes too, neither screen leaves any widget behind.
    EXPECT_TRUE(gui().getRoot().getWidgets().empty());
}

TEST_F(ScreenLayoutTest, TheMenuUncoveredAfterAPlainPopShowsItsButtonsAgain)
{
    const std::vector<std::pair<const char*, Push>> menus = {
        {"main menu",
         [](auto& a, auto& c)
         {
             a.template pushState<AppStateMainMenu>(c, c.settings);
         }},
        {"scenario selection",
         [](auto& a, auto& c)
         {
             a.template pushState<AppStateLevelSelect>(c, c.settings);
         }},
        {"pause menu",
         [](auto& a, auto& c)
         {
             a.template pushState<AppStatePause>(c, c.settings);
         }},
    };
    for (const auto& [name, push] : menus)
    {
        SCOPED_TRACE(name);
        push(*app, container());
        // The captions are read straight after the push. The gallery then replaces them, and its
        // Back must bring back the same list in the same order.
        const std::vector<std::string> captions = buttonCaptions();
        app->pushState<AppStateGallery>(container());
        runFrames(1);
        clickButton(container().strings.get(StringId::Back));
        runFrames(1);
        EXPECT_EQ(buttonCaptions(), captions);

        app->requestExit();
        runFrames(1);
    }
}

} // namespace
