// The pause menu on the real stack, above a screen that records how it left.

#include "MenuPictureChecks.hpp"
#include "screens/AppStateMessage.hpp"
#include "screens/AppStateOptions.hpp"
#include "screens/AppStatePause.hpp"
#include "screens/OptionValues.hpp"
#include "support/ScreenTestFixture.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

class PauseScreenTest : public hedtest::ScreenTestFixture
{
protected:
    // A phone-sized window unless the test opened one of its own.
    void openWindow()
    {
        if (!window)
            open({360, 640});
    }

    // Runs the pause menu until it leaves or three frames are up; `onFirstFrame`
    // acts at the start of the first.
    void runPause(const std::function<void()>& onFirstFrame)
    {
        openWindow();
        runScreen<AppStatePause>(
            3,
            [&](int frame)
            {
                if (frame == 1)
                    onFirstFrame();
            },
            container(), settings());
    }

    // The pause menu over the recorder, after its first frame.
    void openPause()
    {
        openWindow();
        app->pushState<hedtest::PopRecorder>(poppedWith);
        app->pushState<AppStatePause>(container(), settings());
        runFrames(1);
    }

    void clickButton(StringId id) { click(findButton(container().strings.get(id))); }
};

TEST_F(PauseScreenTest, OffersItsFourButtonsInOrder)
{
    openPause();
    const std::vector<std::string> expected = {"resume game", "options", "back to main menu", "exit"};
    EXPECT_EQ(buttonCaptions(), expected);
}

TEST_F(PauseScreenTest, ResumeAndBackPopWithTheEmptyMessage)
{
    runPause([&] { clickButton(StringId::ResumeGame); });
    EXPECT_EQ(poppedWith, "");
    EXPECT_EQ(framesRun, 1);

    devices.keys = {sf::Keyboard::Escape};
    runPause([] {});
    EXPECT_EQ(poppedWith, "");
    EXPECT_EQ(framesRun, 1);
}

TEST_F(PauseScreenTest, BackToMainMenuPopsWithPopIfNotMenu)
{
    runPause([&] { clickButton(StringId::BackToMainMenu); });
    EXPECT_EQ(poppedWith, appStateMessageText<PopIfNotMenu>());
}

TEST_F(PauseScreenTest, ExitEndsTheProgramAfterTheFrame)
{
    runPause([&] { clickButton(StringId::Exit); });
    EXPECT_EQ(framesRun, 1);
    EXPECT_EQ(poppedWith, std::nullopt);
    EXPECT_EQ(app->stateCount(), 0u);
}

TEST_F(PauseScreenTest, OptionsOpenWithoutTheResolutionAndThePauseMenuReturnsInTheirLanguage)
{
    openPause();
    clickButton(StringId::Options);
    ASSERT_NE(top<AppStateOptions>(), nullptr);

    // Only the resolution box is dimmed; it lists the window sizes.
    std::vector<std::string> resolutions;
    for (const sf::Vector2u size : listResolutions(sf::VideoMode::getFullscreenModes()))
        resolutions.push_back(formatResolution(size));
    const auto disabled =
        findWidget<gui::ComboBox>([](const gui::ComboBox& box) { return !box.isEnabled(); });
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(disabled->getItems(), resolutions);
    EXPECT_EQ(findWidget<gui::ComboBox>([&](const gui::ComboBox& box)
                                        { return !box.isEnabled() && &box != disabled.get(); }),
              nullptr);

    // Czech chosen there, then Back: the pause menu is on top again and speaks it.
    runFrames(1);
    const auto language = findWidget<gui::ComboBox>([](const gui::ComboBox& box)
                                                    { return box.getSelectedItem() == "english"; });
    ASSERT_NE(language, nullptr);
    pick(*language, static_cast<std::size_t>(Language::Czech));
    devices.keys = {sf::Keyboard::Escape};
    runFrames(1);
    devices.keys.clear();
    ASSERT_NE(top<AppStatePause>(), nullptr);
    const TranslationTable czech(Language::Czech);
    const std::vector<std::string> expected = {czech.get(StringId::ResumeGame), czech.get(StringId::Options),
                                               czech.get(StringId::BackToMainMenu),
                                               czech.get(StringId::Exit)};
    EXPECT_EQ(buttonCaptions(), expected);
    EXPECT_EQ(poppedWith, std::nullopt);
}

TEST_F(PauseScreenTest, ReleasesTheTouchThatOpenedIt)
{
    openWindow();
    sf::Event touch{};
    touch.type = sf::Event::TouchBegan;
    touch.touch = {0, 100, 200};
    container().touchControls.handleEvent(touch);
    ASSERT_EQ(container().touchControls.getStickOffset(), sf::Vector2f(100, 200));

    app->pushState<AppStatePause>(container(), settings());
    EXPECT_EQ(container().touchControls.getStickOffset(), sf::Vector2f(0, 0));
}

TEST_F(PauseScreenTest, Picture)
{
    open({540, 960});
    openPause();
    const sf::Image image = capture(*app->topState());
    savePicture(image, "screens/pause-menu.png");

    // The menu background fills the window: its corner pixel is the picture's.
    const sf::Texture& background = container().resourceManager.get<sf::Texture>("menubgr.png");
    EXPECT_EQ(image.getPixel(0, 0), background.copyToImage().getPixel(0, 0));

    // The title's letters across the top three rows.
    const auto titleHeight = static_cast<float>(3 * container().sizer.getRowHeight());
    EXPECT_GT(guitest::countPixels(image, {0, 0, 540, titleHeight}, hedtest::lightText), 300);

    hedtest::expectButtonGrounds(image, findWidgets<gui::Button>());
}

} // namespace
