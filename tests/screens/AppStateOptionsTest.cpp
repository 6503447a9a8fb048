// The options screen on a real application stack, on the generated asset tree.
// The rebuilds run inside the callbacks of the widgets they replace; under the
// address sanitizer a widget used after its tree let go of it fails the tests.

#include "screens/AppStateOptions.hpp"

#include "gui/CheckBox.hpp"
#include "gui/ComboBox.hpp"
#include "gui/Label.hpp"
#include "gui/Slider.hpp"
#include "gui/Tabs.hpp"
#include "platform/AtomicFile.hpp"
#include "screens/OptionValues.hpp"
#include "support/ScreenTestFixture.hpp"
#include "support/SizeWithoutFullscreenMode.hpp"

#include <SFML/Window/VideoMode.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Held from frame 3 of BackActionLeavesWithoutSavingAndTheBackButtonSaves. There the screen pops
// with the empty message on that same frame, so framesRun stops at 3 of the 4 asked for.
constexpr int keyEscape = 36;
constexpr int cycleLeftButton = 4; // gamepad buttons of MenuCycleLeft and MenuCycleRight
constexpr int cycleRightButton = 5;

// The theme's text colour, which the picture checks look for.
const sf::Color text(255, 241, 232);

// Positions of the rows among the children of the content panel, in the order
// RowsShowTheLiveSettingsInOrder checks their labels. Every helper below indexes by these values,
// so a screen that reorders its rows breaks each lookup at once.
enum Row : std::size_t
{
    MusicRow,
    SoundRow,
    ResolutionRow,
    FullscreenRow,
    LanguageRow,
};

// The helpers walk the options layout by position. row(i) is the i-th child of
// "DefaultLayoutContentPanel", its child 0 is the label and its child 1 is a box whose first child
// is the control. Every call looks the widgets up again because the rebuild tests replace the
// whole tree. A pointer kept from before a rebuild would point into the discarded tree, which the
// tests only ever hold weakly.
class AppStateOptionsTest : public hedtest::ScreenTestFixture
{
protected:
    // Runs the options screen for `frames` frames, or until it leaves; when it
    // stays, it stays on the stack with its layout.
    void runOptions(int frames, hedtest::FrameScript script = {}, bool disableResolution = false)
    {
        // The arguments after the script are forwarded to the screen: the fixture's container, the
        // live settings, and the flag that dims the resolution row.
        runScreenAndKeep<AppStateOptions>(frames, std::move(script), container(), settings(),
                                          disableResolution);
    }

    gui::Container& row(std::size_t index)
    {
        // Found by name on each call, so after a rebuild this is the new panel. The .at() calls
        // throw std::out_of_range for a missing row instead of reading past the list.
        const auto rows = gui().get<gui::Container>("DefaultLayoutContentPanel");
        // A reference dynamic_cast throws std::bad_cast when the child is no container, so a
        // changed layout fails loudly instead of being misread.
        return dynamic_cast<gui::Container&>(*rows->getWidgets().at(index));
    }
    gui::Label& label(std::size_t index) { return dynamic_cast<gui::Label&>(*row(index).getWidgets().at(0)); }
    // Gives nullptr when the widget is not a T, which is how dynamic_pointer_cast works. It hands
    // back a shared_ptr so that callers can keep a weak_ptr and later check that it expired.
    template <typename T> std::shared_ptr<T> control(std::size_t index)
    {
        const auto& box = dynamic_cast<gui::Container&>(*row(index).getWidgets().at(1));
        return std::dynamic_pointer_cast<T>(box.getWidgets().at(0));
    }
    // A volume row: the slider and its readout.
    gui::Slider& slider(std::size_t index)
    {
        // In a volume row the control is itself a container: child 0 is the numeric readout label
        // and child 1 is the slider.
        return dynamic_cast<gui::Slider&>(*control<gui::Container>(index)->getWidgets().at(1));
    }
    std::string readout(std::size_t index)
    {
        return dynamic_cast<gui::Label&>(*control<gui::Container>(index)->getWidgets().at(0)).getText();
    }

    // A click at the left or right end of a slider's track.
    void clickSliderEnd(std::size_t index, bool right)
    {
        const sf::FloatRect track = slider(index).getAbsoluteRect();
        // The click lands one pixel inside the track's left or right edge at its vertical middle,
        // so it drives the value to the slider's minimum or maximum (0 or 100 in the volume test).
        clickAt(gui(), {right ? track.left + track.width - 1 : track.left + 1, track.top + track.height / 2});
    }

    // The first label found in the GUI is taken as the screen's title.
    std::string title() { return findWidget<gui::Label>()->getText(); }

    static std::vector<std::string> resolutionNames()
    {
        std::vector<std::string> names;
        // The expected entries are built with the same listResolutions and formatResolution that
        // the screen uses, so the test follows whatever fullscreen modes the display reports
        // rather than a fixed list.
        for (const sf::Vector2u size : listResolutions(sf::VideoMode::getFullscreenModes()))
            names.push_back(formatResolution(size));
        return names;
    }

    // The touch controls as they would be had the program started at `size`.
    void expectTouchControlsFor(sf::Vector2u size)
    {
        // A VideoSettings that holds only the size, so the fresh TouchControls shows the layout
        // that size alone produces.
        VideoSettings video;
        video.resolution = size;
        const TouchControls fresh(video);
        // The loop is bounded by the fresh set's count; only that many live controls are compared,
        // by the position of their areas.
        for (std::size_t index = 0; index < fresh.getControls().size(); ++index)
        {
            EXPECT_EQ(container().touchControls.getControls()[index].area.position,
                      fresh.getControls()[index].area.position)
                << "control " << index;
        }
    }
};

TEST_F(AppStateOptionsTest, RowsShowTheLiveSettingsInOrder)
{
    AppSettings_StorageModel stored;
    stored.audio = {.soundVolume = 70.f, .musicVolume = 30.f, .language = Language::English};
    // The stored model gives music 30 and sound 70. Distinct values make a mix-up between the two
    // rows visible.
    open(hedtest::sizeWithoutFullscreenMode(), stored);
    runOptions(2);

    // Both frames ran and nothing popped the screen; the screen stays on the stack so the layout
    // can be inspected.
    EXPECT_EQ(framesRun, 2);
    EXPECT_EQ(poppedWith, std::nullopt);
    EXPECT_EQ(title(), "options");
    const std::vector<std::string> labels = {"music volume", "sound volume", "resolution", "fullscreen",
                                             "menu language"};
    for (std::size_t index = 0; index < labels.size(); ++index)
    {
        EXPECT_EQ(label(index).getText(), labels[index]);
        EXPECT_TRUE(row(index).isEnabled());
    }

    EXPECT_EQ(slider(MusicRow).getValue(), 30.f);
    EXPECT_EQ(readout(MusicRow), "30");
    EXPECT_EQ(slider(SoundRow).getValue(), 70.f);
    EXPECT_EQ(readout(SoundRow), "70");

    // Each size once; the window's size is no fullscreen mode, so no entry
    // claims to be the current size.
    const auto resolution = control<gui::ComboBox>(ResolutionRow);
    EXPECT_EQ(resolution->getItems(), resolutionNames());
    // -1 means no entry is selected, because the window size is none of the listed modes.
    EXPECT_EQ(resolution->getSelectedItemIndex(), -1);

    EXPECT_FALSE(control<gui::CheckBox>(FullscreenRow)->isChecked());
    const auto language = control<gui::ComboBox>(LanguageRow);
    EXPECT_EQ(language->getItems(), (std::vector<std::string>{"english", "cesky", "polski"}));
    EXPECT_EQ(language->getSelectedItem(), "english");
    EXPECT_TRUE(findButton("back"));

    const sf::Image picture = drawPicture("options-english.png");
    // More than 20 pixels in the theme's exact text colour show that the text was drawn, not only
    // laid out.
    EXPECT_GT(guitest::countPixels(picture, label(MusicRow).getAbsoluteRect(), text), 20);
    EXPECT_GT(guitest::countPixels(picture, language->getAbsoluteRect(), text), 20);
}

TEST_F(AppStateOptionsTest, VolumeSlidersSetTheLiveVolumesAndThePlayers)
{
    open({800, 600});
    runOptions(2,
               [&](int frame)
               {
                   if (frame == 2)
                   {
                       // Music goes to its left end and sound to its right end, so the two rows
                       // end at 0 and 100.
                       clickSliderEnd(MusicRow, false);
                       clickSliderEnd(SoundRow, true);
                   }
               });

    // The settings, the players and the readouts all follow within the same run, without leaving
    // the screen.
    EXPECT_EQ(settings().musicVolume.value, 0.f);
    EXPECT_EQ(container().musicPlayer.getVolume(), 0.f);
    EXPECT_EQ(readout(MusicRow), "0");
    EXPECT_EQ(settings().soundVolume.value, 100.f);
    EXPECT_EQ(container().sound.getVolume(), 100.f);
    EXPECT_EQ(readout(SoundRow), "100");
}

TEST_F(AppStateOptionsTest, PickingAnEntryInEitherBoxRebuildsTheScreenFromInsideItsCallback)
{
    open({800, 600});
    const std::vector<sf::Vector2u> sizes = listResolutions(sf::VideoMode::getFullscreenModes());
    ASSERT_FALSE(sizes.empty());
    // The last listed size matches the index sizes.size() - 1 picked below, because both come from
    // the same list in the same order.
    const sf::Vector2u chosen = sizes.back();

    std::weak_ptr<gui::ComboBox> resolutionBox;
    std::weak_ptr<gui::ComboBox> languageBox;
    runOptions(3,
               [&](int frame)
               {
                   if (frame == 2)
                   {
                       resolutionBox = control<gui::ComboBox>(ResolutionRow);
                       // The pick runs the box's own callback, which rebuilds the screen. The
                       // weak_ptr lets the test see afterwards that the old box was released,
                       // without keeping it alive itself.
                       pick(*resolutionBox.lock(), sizes.size() - 1);
                   }
                   if (frame == 3)
                   {
                       languageBox = control<gui::ComboBox>(LanguageRow);
                       // Index 2 is "polski", as the language list in
                       // RowsShowTheLiveSettingsInOrder shows.
                       pick(*languageBox.lock(), 2);
                   }
               });

    // The resolution: the window, the live setting, the GUI, the touch
    // controls, and a new screen showing the chosen entry.
    EXPECT_TRUE(resolutionBox.expired());
    // The window, the live setting, the GUI's view and the touch controls must all agree on the
    // chosen size after the rebuild.
    EXPECT_EQ(window->renderWindow.getSize(), chosen);
    EXPECT_EQ(settings().video.resolution, chosen);
    EXPECT_FALSE(settings().video.fullscreen);
    EXPECT_EQ(gui().getRoot().getWindow(), &window->renderWindow);
    EXPECT_EQ(gui().getRoot().getViewSize(), sf::Vector2f(chosen));
    expectTouchControlsFor(chosen);
    EXPECT_EQ(control<gui::ComboBox>(ResolutionRow)->getSelectedItem(), formatResolution(chosen));

    // The language: the live setting, the text table, and the screen in Polish.
    EXPECT_TRUE(languageBox.expired());
    EXPECT_EQ(settings().language, Language::Polish);
    EXPECT_EQ(container().strings.language, Language::Polish);
    EXPECT_EQ(control<gui::ComboBox>(LanguageRow)->getSelectedItem(), "polski");
    // The checks compare against the translation table rather than literal Polish strings. The
    // check below makes sure the table really changed the text.
    EXPECT_EQ(title(), container().strings.get(StringId::Options));
    EXPECT_EQ(label(MusicRow).getText(), container().strings.get(StringId::MusicVolume));
    EXPECT_NE(label(MusicRow).getText(), "music volume");
    EXPECT_TRUE(findButton(container().strings.get(StringId::Back)));
    EXPECT_EQ(poppedWith, std::nullopt);

    // The window goes back to 800 x 600 and the GUI is pointed at it again, so the saved picture
    // is drawn at that size and not at the chosen one.
    window->reopen({800, 600});
    gui().setWindow(window->renderWindow);
    drawPicture("options-polish.png");
}

TEST_F(AppStateOptionsTest, FullscreenFlipFollowsTheSizeTheSystemGaveTheWindow)
{
    // Switching to fullscreen from a size with no fullscreen mode gets the
    // window another size.
    const sf::Vector2u windowed = hedtest::sizeWithoutFullscreenMode();
    open(windowed);

    std::weak_ptr<gui::CheckBox> box;
    sf::Vector2u fullscreenSize;
    runOptions(3,
               [&](int frame)
               {
                   if (frame == 2)
                   {
                       box = control<gui::CheckBox>(FullscreenRow);
                       click(*box.lock());
                       // The size is read right after the click within the frame, because it is
                       // the size the system actually granted, not the one asked for.
                       fullscreenSize = window->renderWindow.getSize();
                   }
               });

    EXPECT_TRUE(box.expired());
    // This proves the flip took a size the system chose, since the starting size has no fullscreen
    // mode.
    EXPECT_NE(fullscreenSize, windowed);
    EXPECT_TRUE(settings().video.fullscreen);
    EXPECT_EQ(settings().video.resolution, fullscreenSize);
    EXPECT_EQ(gui().getRoot().getViewSize(), sf::Vector2f(fullscreenSize));
    expectTouchControlsFor(fullscreenSize);
    EXPECT_TRUE(control<gui::CheckBox>(FullscreenRow)->isChecked());
    EXPECT_EQ(control<gui::ComboBox>(ResolutionRow)->getSelectedItem(), formatResolution(fullscreenSize));

    // The saved settings open the same window at the next start.
    const yiv::WindowConfig closed = window->close();
    EXPECT_TRUE(closed.fullscreen);
    EXPECT_EQ(closed.resolution, fullscreenSize);
    {
        yiv::Window next(
            yiv::WindowConfig{settings().video.resolution, "next start", settings().video.fullscreen});
        EXPECT_EQ(next.renderWindow.getSize(), fullscreenSize);
        EXPECT_TRUE(next.close().fullscreen);
    }

    // And back to a window at that size.
    window->open(fullscreenSize, "HollowEstateDreads", true);
    gui().setWindow(window->renderWindow);
    // A second run on the reopened window. Clicking the box turns fullscreen off, and the
    // resolution setting follows the window's actual size.
    runOptions(2,
               [&](int frame)
               {
                   if (frame == 2)
                       click(*control<gui::CheckBox>(FullscreenRow));
               });
    EXPECT_FALSE(settings().video.fullscreen);
    EXPECT_EQ(settings().video.resolution, window->renderWindow.getSize());
    EXPECT_FALSE(window->close().fullscreen);
}

TEST_F(AppStateOptionsTest, FromThePauseMenuTheResolutionRowIsDimmedAndTakesNoInput)
{
    open({800, 600});
    runOptions(
        2,
        [&](int frame)
        {
            // The click on the disabled box must neither open its list nor change the window size.
            if (frame == 2)
                click(*control<gui::ComboBox>(ResolutionRow));
        },
        true);

    const auto resolution = control<gui::ComboBox>(ResolutionRow);
    EXPECT_FALSE(resolution->isEnabled());
    EXPECT_FALSE(resolution->isListOpen());
    // Only the control is at half opacity; its label and the other rows' controls stay at full
    // strength.
    EXPECT_EQ(resolution->getRenderer()->getOpacity(), 0.5f);
    EXPECT_EQ(window->renderWindow.getSize(), sf::Vector2u(800, 600));
    EXPECT_EQ(label(ResolutionRow).getRenderer()->getOpacity(), 1.f);
    for (const std::size_t other : {MusicRow, SoundRow, FullscreenRow, LanguageRow})
    {
        EXPECT_TRUE(control<gui::Widget>(other)->isEnabled()) << other;
        EXPECT_EQ(control<gui::Widget>(other)->getRenderer()->getOpacity(), 1.f) << other;
    }

    // The dimmed box is drawn half way between its own colours and the
    // ground below it; the language box below at full strength, and the
    // label beside the dimmed box in the full text colour.
    const sf::Image picture = drawPicture("options-resolution-disabled.png");
    const sf::FloatRect dimmed = resolution->getAbsoluteRect();
    const sf::FloatRect full = control<gui::ComboBox>(LanguageRow)->getAbsoluteRect();
    const auto pixel = [&](float x, float y)
    {
        return picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    };
    // The ground is sampled 4 pixels left of the dimmed box at its middle height. The enabled
    // language box supplies the undimmed inside colour.
    const sf::Color ground = pixel(dimmed.left - 4, dimmed.top + dimmed.height / 2);
    const sf::Color inside = pixel(full.left + full.width / 2, full.top + full.height / 2);
    const sf::Color halfway = pixel(dimmed.left + dimmed.width / 2, dimmed.top + dimmed.height / 2);
    // If the two colours were equal, the halfway check below would pass without any dimming.
    ASSERT_NE(inside, ground);
    // At opacity 0.5 each channel is the mean of the two. For example, inside 100 and ground 20
    // give 60; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(halfway.r, (inside.r + ground.r) / 2, 2);
    EXPECT_NEAR(halfway.g, (inside.g + ground.g) / 2, 2);
    EXPECT_NEAR(halfway.b, (inside.b + ground.b) / 2, 2);
    // Dimmed text is blended away from the exact text colour, so no pixel of that colour is left
    // inside the dimmed box.
    EXPECT_EQ(guitest::countPixels(picture, dimmed, text), 0);
    EXPECT_GT(guitest::countPixels(picture, full, text), 20);
    EXPECT_GT(guitest::countPixels(picture, label(ResolutionRow).getAbsoluteRect(), text), 20);
}

TEST_F(AppStateOptionsTest, BackActionLeavesWithoutSavingAndTheBackButtonSaves)
{
    open({800, 600});
    runOptions(4,
               [&](int frame)
               {
                   if (frame == 2)
                       clickSliderEnd(MusicRow, false);
                   if (frame == 3)
                       devices.keys = {keyEscape};
               });
    // The Back action pops on frame 3 with the empty message. The music change stays in the live
    // settings, but nothing is written to disk.
    EXPECT_EQ(poppedWith, "");
    EXPECT_EQ(framesRun, 3);
    EXPECT_EQ(settings().musicVolume.value, 0.f) << "the change stays live";
    EXPECT_FALSE(fs::exists(settingsPath()));

    // The keys are cleared first; otherwise the held key would make the second run leave on its
    // first frame.
    devices.keys.clear();
    runOptions(4,
               [&](int frame)
               {
                   if (frame == 2)
                       click(*findButton("back"));
               });
    EXPECT_EQ(poppedWith, "");
    // The button click on frame 2 leaves on frame 2 and writes the file. The file holds the live
    // music change and the window width.
    EXPECT_EQ(framesRun, 2);
    const auto saved = nlohmann::json::parse(hedtest::readFile(settingsPath()));
    EXPECT_EQ(saved.at("audio").at("musicVolume"), 0.0);
    EXPECT_EQ(saved.at("video").at("resolution").at("x"), 800);
}

TEST_F(AppStateOptionsTest, FailedSaveIsReportedKeepsTheOldFileAndStillLeaves)
{
    fs::create_directories(settingsPath().parent_path());
    // The existing file content, which must survive the failed save unchanged.
    std::ofstream(settingsPath()) << "the old settings";
    // The replacement cannot be written where a folder stands in its way.
    fs::create_directory(platform::temporaryPathFor(settingsPath()));
    open({800, 600});

    runOptions(4,
               [&](int frame)
               {
                   if (frame == 2)
                       click(*findButton("back"));
               });
    // The screen leaves through the back button even though the save failed, and the failure
    // appears in the error log.
    EXPECT_EQ(poppedWith, "");
    EXPECT_EQ(hedtest::readFile(settingsPath()), "the old settings");
    EXPECT_NE(errorLog().find("Could not save the settings"), std::string::npos) << errorLog();
}

// This test exercises the cycle actions that turn the tab strip the screen finds under the name
// "Options_Tabs". The strip is added to the GUI from frame 2, after the screen was built without
// one.
TEST_F(AppStateOptionsTest, MenuCycleActionsStepThroughAnOptionsTabStrip)
{
    open({800, 600});
    const auto tabs = gui::Tabs::create();
    runOptions(6,
               [&](int frame)
               {
                   switch (frame)
                   {
                   case 1:
                       // Without a strip the actions change nothing.
                       devices.joystickButtons = {cycleRightButton};
                       break;
                   case 2:
                       devices.joystickButtons.clear();
                       for (const char* name : {"a", "b", "c", "d"})
                           tabs->add(name, false);
                       // Four tabs are added and the first is selected, so that both wrap-arounds
                       // can be seen.
                       tabs->select(0);
                       gui().add(tabs, "Options_Tabs");
                       break;
                   case 3:
                       devices.joystickButtons = {cycleLeftButton};
                       break;
                   case 4:
                       // The left press of frame 3 moved the strip one step back from tab 0,
                       // wrapping to the last tab, 3. The button is then released.
                       EXPECT_EQ(tabs->getSelectedIndex(), 3);
                       devices.joystickButtons.clear();
                       break;
                   case 5:
                       devices.joystickButtons = {cycleRightButton};
                       break;
                   }
               });
    // The right press of frame 5 stepped on from 3 and wrapped to 0, and the screen stayed open
    // throughout.
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    EXPECT_EQ(poppedWith, std::nullopt);
}

} // namespace
