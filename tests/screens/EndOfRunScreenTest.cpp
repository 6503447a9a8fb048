// The victory and game-over screens on the real stack, pushed by a stand-in
// for the play screen from its input step as the play screen does.

#include "MenuPictureChecks.hpp"
#include "StandInScreen.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "screens/AppStateEndGameScreen.hpp"
#include "screens/AppStateGameOverScreen.hpp"
#include "screens/AppStateMessage.hpp"
#include "services/Playlist.hpp"
#include "support/ScreenTestFixture.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using hedtest::StandInScreen;

// The colour the victory flash covers the window with.
const sf::Color flashColour(255, 241, 232);
// The red of the death text, which the pixel counts look for.
const sf::Color deathColour(255, 0, 77);

// `below` seen through `over` at `alpha`, as the window blends them.
sf::Color blend(sf::Color below, sf::Color over, std::uint8_t alpha)
{
    const auto mix = [alpha](std::uint8_t b, std::uint8_t o)
    {
        // Adding 127 before dividing by 255 rounds to the nearest value. For example, over 255,
        // below 0 and alpha 127 give (32385 + 127) / 255 = 127. The result is opaque, because the
        // three-component sf::Color keeps alpha at 255.
        return static_cast<std::uint8_t>((o * alpha + b * (255 - alpha) + 127) / 255);
    };
    return {mix(below.r, over.r), mix(below.g, over.g), mix(below.b, over.b)};
}

// Compares only red, green and blue, each within `tolerance`, so blending round-off does not fail
// a match.
bool near(sf::Color a, sf::Color b, int tolerance = 2)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class EndOfRunScreenTest : public hedtest::ScreenTestFixture
{
protected:
    // A phone-sized window unless the test opened one of its own.
    void openWindow()
    {
        // The window stays empty until a test opens one; then that window is kept.
        if (!window)
            open({360, 640});
    }

    // A stand-in for the play screen pushes the screen in its input step, as
    // the play screen does; the first frame draws the new screen before its
    // first logic step.
    void openScreen(std::function<void(yiv::Application&)> push)
    {
        openWindow();
        // Only one StandInScreen is pushed and it is reused by later calls. It records into
        // uncoveredWith the messages it is uncovered with, which the tests compare against
        // uncovered().
        if (top<StandInScreen>() == nullptr)
            app->pushState<StandInScreen>(uncoveredWith, "game");
        // The push runs inside the StandInScreen's next input step, which the single frame below
        // triggers.
        top<StandInScreen>()->nextInput = std::move(push);
        runFrames(1);
        noteCursor();
    }
    void openVictory(const GameStatistics& statistics = {})
    {
        openScreen([this, statistics](yiv::Application& a)
                   { a.pushState<AppStateEndGameScreen>(container(), statistics); });
    }
    void openGameOver(GameOutcome outcome)
    {
        openScreen([this, outcome](yiv::Application& a)
                   { a.pushState<AppStateGameOverScreen>(container(), outcome); });
    }

    // A frame that the screen sees as lasting `microseconds`.
    void frameOf(std::int64_t microseconds)
    {
        // The elapsed time is set before the frame, so the screen's timers advance by exactly
        // `microseconds`, whatever the real time was.
        app->time.elapsed = sf::microseconds(microseconds);
        app->runFrame();
        noteCursor();
    }

    // The software cursor follows the display's shared pointer, so the pixels
    // under it are left out of comparisons between frames.
    void noteCursor()
    {
        const sf::Vector2u size = container().resourceManager.get<sf::Texture>("cursor.png").getSize();
        // Each frame's cursor area is the cursor's position plus the size of the cursor texture.
        // Areas accumulate until a test clears them.
        cursorAreas.emplace_back(container().cursor.getPosition(), sf::Vector2f(size));
    }
    bool underCursor(unsigned x, unsigned y) const
    {
        return std::ranges::any_of(cursorAreas, [&](const sf::FloatRect& area)
                                   { return area.contains(static_cast<float>(x), static_cast<float>(y)); });
    }
    // Buttons light up under that pointer too.
    std::vector<sf::FloatRect> buttonAreas()
    {
        std::vector<sf::FloatRect> areas;
        // Button rectangles are skipped in pixel comparisons as well, because their look changes
        // with the pointer.
        for (const gui::Button::Ptr& button : findWidgets<gui::Button>())
            areas.push_back(button->getAbsoluteRect());
        return areas;
    }

    // The top screen's picture as its last frame showed it.
    sf::Image shown() { return capture(*app->topState()); }

    gui::Label::Ptr labelWithText(const std::string& text)
    {
        return findWidget<gui::Label>([&](const gui::Label& label) { return label.getText() == text; });
    }

    void clickButton(StringId id) { click(findButton(container().strings.get(id))); }

    // The entry the StandInScreen named "game" records when it is uncovered with `message`.
    static std::string uncovered(const std::string& message) { return StandInScreen::entry("game", message); }

    std::vector<std::string> uncoveredWith;
    std::vector<sf::FloatRect> cursorAreas;
};

TEST_F(EndOfRunScreenTest, VictoryTableShowsTheFourCountersInOrderWithEverySecondRowGrey)
{
    // Negative, zero and seven-digit values check that each counter is printed as a plain integer.
    openVictory({.turnsTaken = 37, .enemiesRouted = -4, .shotsFired = 0, .damageTaken = 1234567});

    const auto panels = findWidgets<gui::Label>();
    std::vector<std::string> texts;
    for (const gui::Label::Ptr& label : panels)
        texts.push_back(label->getText());
    // The title, then each row's caption and value.
    const std::vector<std::string> expected = {
        "you survived",   "turns taken", "37",           "shots fired", "0",
        "enemies routed", "-4",          "damage taken", "1234567"};
    // The rows come in the order turns, shots, enemies, damage, which is not the order of the
    // fields in the initializer.
    EXPECT_EQ(texts, expected);

    // A row holds its ground first, then a cell per column, half the row wide each.
    for (std::size_t row = 0; row < 4; ++row)
    {
        SCOPED_TRACE(row);
        // The label at index 1 + 2 * row is that row's caption. Its parent is its cell and its
        // grandparent is the row group.
        const gui::Container* rowGroup = panels.at(1 + 2 * row)->getParent()->getParent();
        const auto& children = rowGroup->getWidgets();
        ASSERT_EQ(children.size(), 3u);
        const auto ground = std::dynamic_pointer_cast<gui::Panel>(children[0]);
        ASSERT_NE(ground, nullptr);
        // The second and fourth rows get grey at alpha 64; the first and third get a transparent
        // ground.
        EXPECT_EQ(ground->getRenderer()->getBackgroundColor(),
                  row % 2 == 1 ? sf::Color(128, 128, 128, 64) : sf::Color::Transparent);
        EXPECT_EQ(ground->getRenderer()->getBorders(), gui::Outline(0));
        const sf::FloatRect whole = rowGroup->getAbsoluteRect();
        EXPECT_FLOAT_EQ(children[1]->getAbsoluteRect().width, whole.width / 2);
        EXPECT_FLOAT_EQ(children[2]->getAbsoluteRect().left, whole.left + whole.width / 2);
        EXPECT_FLOAT_EQ(whole.height, static_cast<float>(container().sizer.getRowHeight()));
    }
}

TEST_F(EndOfRunScreenTest, DeathTextNamesTheCauseAndAnyOtherValueTheTyrant)
{
    const struct
    {
        GameOutcome outcome;
        const char* text;
    } cases[] = {
        {GameOutcome::Infected, "infection had turned you into a zombie"},
        {GameOutcome::KilledByZombie, "zombie ate your brain"},
        {GameOutcome::KilledByCerberus, "cerberus hunted you like a rabbit"},
        {GameOutcome::KilledByCrimsonHead, "crimson head chased you down"},
        {GameOutcome::KilledByLicker, "licker has torn you into pieces"},
        {GameOutcome::KilledByTyrant, "tyrant has slashed you in half"},
        {GameOutcome::Survived, "tyrant has slashed you in half"},
        {static_cast<GameOutcome>(42), "tyrant has slashed you in half"},
        {static_cast<GameOutcome>(-1), "tyrant has slashed you in half"},
    };
    openWindow();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        app->pushState<AppStateGameOverScreen>(container(), c.outcome);
        const gui::Label::Ptr death = labelWithText(c.text);
        ASSERT_NE(death, nullptr);
        EXPECT_EQ(death->getRenderer()->getTextColor(), deathColour);
        // The death text is drawn at twice the sizer's text size, in its red.
        EXPECT_EQ(death->getTextSize(), 2 * container().sizer.getTextSize());
        EXPECT_NE(labelWithText("you died"), nullptr);
    }
}

TEST_F(EndOfRunScreenTest, FlashCoversTheWindowThenFadesOutInHalfASecondWhateverTheFrameTimes)
{
    const struct
    {
        std::vector<std::int64_t> frames;
        int alpha; // of the last frame; -1 when the flash is over
    } cases[] = {
        {{}, 255},           {{0}, 255},    {{250000}, 127},   {{100000, 100000, 50000}, 127},
        {{125000}, 191},     {{500000}, 0}, {{499999, 2}, -1}, {{3000000}, -1},
        {{3000000, 10}, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.frames));
        // Each case opens a fresh screen, so the cursor areas of earlier cases would only hide
        // more pixels.
        cursorAreas.clear();
        openVictory();
        for (const std::int64_t frame : c.frames)
            frameOf(frame);
        const sf::Image picture = shown();

        // The same screen with the flash gone, for what lies below it.
        frameOf(600000);
        const sf::Image below = shown();

        const sf::Vector2u size = picture.getSize();
        const std::vector<sf::FloatRect> buttons = buttonAreas();
        int differing = 0;
        // Every third pixel in each direction is sampled, which keeps the comparison quick while
        // still covering the whole window.
        for (unsigned y = 0; y < size.y; y += 3)
            for (unsigned x = 0; x < size.x; x += 3)
            {
                const sf::Vector2f point(static_cast<float>(x), static_cast<float>(y));
                if (underCursor(x, y) || std::ranges::any_of(buttons, [&](const sf::FloatRect& button)
                                                             { return button.contains(point); }))
                    continue;
                const sf::Color expected = c.alpha < 0 ? below.getPixel(x, y)
                                                       : blend(below.getPixel(x, y), flashColour,
                                                               static_cast<std::uint8_t>(c.alpha));
                differing += !near(picture.getPixel(x, y), expected);
            }
        EXPECT_EQ(differing, 0);
        if (c.alpha == 255)
        {
            // At full strength the corner pixel must be exactly the flash colour, not merely near
            // it.
            EXPECT_EQ(picture.getPixel(0, 0), flashColour);
        }

        uncoveredWith.clear();
        // The StandInScreen's record is emptied, then the end screen is popped so that the
        // StandInScreen is on top for the next case.
        app->requestPop("");
        runFrames(1);
        ASSERT_NE(top<StandInScreen>(), nullptr);
    }
}

TEST_F(EndOfRunScreenTest, DeathTextFadesInOverOneAndAHalfSecondsWhateverTheFrameTimes)
{
    const struct
    {
        std::vector<std::int64_t> frames;
        float opacity;
    } cases[] = {
        {{}, 0.f},
        {{750000}, 0.5f},
        {{250000, 250000, 250000}, 0.5f},
        {{1500000}, 1.f},
        {{1499999, 2}, 1.f},
        {{5000000}, 1.f},
        {{5000000, 10}, 1.f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.frames));
        openGameOver(GameOutcome::KilledByZombie);
        // Counted before any timed frame while the opacity is 0, so this is the background's own
        // red.
        const int firstFrameRed = guitest::countPixels(
            shown(), labelWithText("zombie ate your brain")->getAbsoluteRect(), deathColour);
        for (const std::int64_t frame : c.frames)
            frameOf(frame);
        const gui::Label::Ptr death = labelWithText("zombie ate your brain");
        ASSERT_NE(death, nullptr);
        EXPECT_NEAR(death->getRenderer()->getOpacity(), c.opacity, 1e-6);

        // The background has a few pixels of the text's red of its own; only a
        // fully faded-in text adds to them.
        const sf::FloatRect area = death->getAbsoluteRect();
        const int red = guitest::countPixels(shown(), area, deathColour);
        if (c.opacity == 1.f)
        {
            EXPECT_GT(red, firstFrameRed + 100);
        }
        else
        {
            // A partly faded text is blended, so it adds no pixel of the exact red.
            EXPECT_EQ(red, firstFrameRed);
        }

        app->requestPop("");
        runFrames(1);
    }
}

TEST_F(EndOfRunScreenTest, BothLeaveOnlyThroughTheirButtons)
{
    const std::vector<std::function<void()>> opens = {[this] { openVictory(); },
                                                      [this]
                                                      {
                                                          openGameOver(GameOutcome::Infected);
                                                      }};
    for (const auto& openEndScreen : opens)
    {
        openEndScreen();
        const std::vector<std::string> expected = {"retry", "back to scenarios"};
        EXPECT_EQ(buttonCaptions(), expected);

        // Three frames with Escape held must leave the end screen in place: two states remain and
        // the StandInScreen saw nothing.
        devices.keys = {sf::Keyboard::Escape};
        runFrames(3);
        devices.keys.clear();
        EXPECT_TRUE(uncoveredWith.empty());
        EXPECT_EQ(app->stateCount(), 2u);

        // Retry pops the end screen, and the StandInScreen is uncovered with the RestartGame
        // message.
        clickButton(StringId::Retry);
        runFrames(1);
        EXPECT_EQ(uncoveredWith, std::vector<std::string>{uncovered(appStateMessageText<RestartGame>())});

        uncoveredWith.clear();
        openEndScreen();
        clickButton(StringId::BackToScenarios);
        runFrames(1);
        EXPECT_EQ(uncoveredWith,
                  std::vector<std::string>{uncovered(appStateMessageText<PopIfNotLevelSelect>())});
        uncoveredWith.clear();
        // After the second exit only the StandInScreen is left.
        ASSERT_EQ(app->stateCount(), 1u);
    }
}

TEST_F(EndOfRunScreenTest, BothSwitchFromTheGameMusicToTheMenuList)
{
    openWindow();
    const Playlist& playlist = container().resourceManager.get<Playlist>("playlist.json");
    const std::vector<std::function<void(yiv::Application&)>> pushes = {
        [this](yiv::Application& a) { a.pushState<AppStateEndGameScreen>(container(), GameStatistics{}); },
        [this](yiv::Application& a)
        { a.pushState<AppStateGameOverScreen>(container(), GameOutcome::KilledByLicker); },
    };
    for (const auto& push : pushes)
    {
        // The game playlist is set before each push, so the switch to the menu list is seen anew
        // each time.
        container().musicPlayer.switchPlaylist(PlaylistKind::Game);
        const std::string gameTrack = container().musicPlayer.getCurrentTrack();
        ASSERT_FALSE(gameTrack.empty());

        // The push alone switches the music; no frame is run before the checks.
        push(*app);
        EXPECT_EQ(container().musicPlayer.getMode(), PlaylistKind::Menu);
        const std::string menuTrack = container().musicPlayer.getCurrentTrack();
        EXPECT_NE(std::ranges::find(playlist.menu, menuTrack), playlist.menu.end()) << menuTrack;
        EXPECT_EQ(container().resourceManager.get<sf::Music>(menuTrack).getStatus(),
                  sf::SoundSource::Playing);
        EXPECT_EQ(container().resourceManager.get<sf::Music>(gameTrack).getStatus(),
                  sf::SoundSource::Stopped);
    }
}

TEST_F(EndOfRunScreenTest, VictoryPicturesMidFlashAndAfter)
{
    open({540, 960});
    openVictory({.turnsTaken = 42, .enemiesRouted = 7, .shotsFired = 12, .damageTaken = -3});
    // 250000 of the 500000-microsecond flash, so the window is about half whitened.
    frameOf(250000);
    const sf::Image mid = shown();
    savePicture(mid, "screens/victory-mid-flash.png");
    // 250000 + 300000 is past the flash.
    frameOf(300000);
    const sf::Image after = shown();
    savePicture(after, "screens/victory.png");

    // Half-way the flash whitens everything: the darkest corner of the
    // background is light now and dark again after.
    EXPECT_GT(mid.getPixel(2, 2).r, 120);
    EXPECT_LT(after.getPixel(2, 2).r, mid.getPixel(2, 2).r);

    // The grey ground of the second row lies over the picture the first row shows bare.
    const auto rows = findWidgets<gui::Label>();
    // The row group of the second row, the caption's grandparent, whose middle line is sampled.
    const sf::FloatRect second = rows.at(3)->getParent()->getParent()->getAbsoluteRect();
    const auto y = static_cast<unsigned>(second.top + second.height / 2);
    // At whichever end of the row the cursor is not.
    const auto x = static_cast<unsigned>(underCursor(static_cast<unsigned>(second.left + 2), y)
                                             ? second.left + second.width - 3
                                             : second.left + 2);
    // Hide the grounds and draw again: what lies below them.
    for (const gui::Label::Ptr& caption : {rows.at(1), rows.at(3)})
        caption->getParent()->getParent()->getWidgets().front()->setVisible(false);
    frameOf(1);
    const sf::Image bare = shown();
    // The grey ground is 128 grey at alpha 64, blended over the bare picture.
    EXPECT_TRUE(near(after.getPixel(x, y), blend(bare.getPixel(x, y), sf::Color(128, 128, 128), 64)))
        << "grey row " << after.getPixel(x, y).r << " over " << bare.getPixel(x, y).r;
    const sf::FloatRect first = rows.at(1)->getParent()->getParent()->getAbsoluteRect();
    const auto firstY = static_cast<unsigned>(first.top + first.height / 2);
    // The first row's transparent ground leaves the picture unchanged.
    EXPECT_EQ(after.getPixel(x, firstY), bare.getPixel(x, firstY));

    // The values in the theme's light text colour.
    EXPECT_GT(guitest::countPixels(after, rows.at(2)->getAbsoluteRect(), hedtest::lightText), 10);
}

TEST_F(EndOfRunScreenTest, GameOverPictureAfterTheFade)
{
    open({540, 960});
    openGameOver(GameOutcome::KilledByCerberus);
    const sf::FloatRect area = labelWithText("cerberus hunted you like a rabbit")->getAbsoluteRect();
    // Counted before the fade, so only the background's own red is in it.
    const int backgroundRed = guitest::countPixels(shown(), area, deathColour);
    // 1600000 microseconds is past the 1500000 fade-in, so the text is fully shown.
    frameOf(1600000);
    const sf::Image image = shown();
    savePicture(image, "screens/game-over.png");

    // The death text in its red over the picture's own few red pixels.
    EXPECT_GT(guitest::countPixels(image, area, deathColour), backgroundRed + 300);

    // The shared picture check for the grounds of the screen's buttons.
    hedtest::expectButtonGrounds(image, findWidgets<gui::Button>());
}

} // namespace
