// The pause menu on the real stack above a stand-in for the play screen.

#include "MenuPictureChecks.hpp"
#include "ScreenFixture.hpp"
#include "gui/GuiTestSupport.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStatePause.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using hedtest::StubScreen;

class PauseScreenTest : public hedtest::ScreenFixture
{
protected:
    // The pause menu over a stand-in for the play screen, after its first frame.
    void openPause()
    {
        app->pushState<StubScreen>(uncoveredWith);
        app->pushState<AppStatePause>(*container, container->settings);
        runFrames(1);
    }

    std::string text(StringId id) const { return container->strings.get(id); }
};

TEST_F(PauseScreenTest, OffersItsFourButtonsInOrder)
{
    openPause();
    const std::vector<std::string> expected = {"resume game", "options", "back to main menu", "exit"};
    EXPECT_EQ(captions(), expected);
}

TEST_F(PauseScreenTest, ResumeAndBackPopWithTheEmptyMessage)
{
    openPause();
    clickButton(text(StringId::ResumeGame));
    runFrames(1);
    EXPECT_EQ(uncoveredWith, std::vector<std::string>{""});
    EXPECT_NE(top<StubScreen>(), nullptr);

    uncoveredWith.clear();
    app->pushState<AppStatePause>(*container, container->settings);
    runFrames(1);
    holdBack(1);
    EXPECT_EQ(uncoveredWith, std::vector<std::string>{""});
    EXPECT_NE(top<StubScreen>(), nullptr);
}

TEST_F(PauseScreenTest, BackToMainMenuPopsWithPopIfNotMenu)
{
    openPause();
    clickButton(text(StringId::BackToMainMenu));
    runFrames(1);
    EXPECT_EQ(uncoveredWith, std::vector<std::string>{appStateMessageText<PopIfNotMenu>()});
}

TEST_F(PauseScreenTest, ExitEndsTheProgramAfterTheFrame)
{
    openPause();
    clickButton(text(StringId::Exit));
    // The click only asks; the frame still runs and the stack goes after it.
    EXPECT_EQ(app->stateCount(), 2u);
    runFrames(1);
    EXPECT_EQ(app->stateCount(), 0u);
    EXPECT_TRUE(uncoveredWith.empty());
}

TEST_F(PauseScreenTest, ReleasesTheTouchThatOpenedIt)
{
    app->pushState<StubScreen>(uncoveredWith);
    sf::Event touch{};
    touch.type = sf::Event::TouchBegan;
    touch.touch = {0, 100, 200};
    container->touchControls.handleEvent(touch);
    ASSERT_EQ(container->touchControls.getStickOffset(), sf::Vector2f(100, 200));

    app->pushState<AppStatePause>(*container, container->settings);
    EXPECT_EQ(container->touchControls.getStickOffset(), sf::Vector2f(0, 0));
}

TEST_F(PauseScreenTest, BuildsItselfAnewInTheLanguageChosenAboveIt)
{
    openPause();
    // A stand-in for the options screen, where the language changes.
    app->pushState<StubScreen>(uncoveredWith);
    container->strings.language = Language::Czech;
    container->gui.removeAllWidgets();
    top<StubScreen>()->nextInput = [](yiv::Application& a)
    {
        a.requestPop("");
    };
    runFrames(2);

    ASSERT_NE(top<AppStatePause>(), nullptr);
    const TranslationTable czech(Language::Czech);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{czech.get(StringId::ResumeGame), czech.get(StringId::Options),
                                        czech.get(StringId::BackToMainMenu), czech.get(StringId::Exit)}));
}

TEST_F(PauseScreenTest, Picture)
{
    buildStack({540, 960});
    openPause();
    savePicture("pause-menu");
    const sf::Image image = capture();

    // The menu background fills the window: its corner pixel is the picture's.
    const sf::Texture& background = container->resourceManager.get<sf::Texture>("menubgr.png");
    EXPECT_EQ(image.getPixel(0, 0), background.copyToImage().getPixel(0, 0));

    // The title's letters across the top three rows.
    const auto titleHeight = static_cast<float>(3 * container->sizer.getRowHeight());
    EXPECT_GT(guitest::countPixels(image, {0, 0, 540, titleHeight}, hedtest::lightText), 300);

    hedtest::expectButtonGrounds(image, menuButtons());
}

} // namespace
