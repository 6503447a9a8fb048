// The built program where no audio device can be opened (no sound card, the
// sound server down), or where one opens and cannot play: it plays on without
// sound, and its log stays small.

#include "MenuButtons.hpp"
#include "Player.hpp"
#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <filesystem>
#include <ostream>
#include <string>

namespace
{

namespace fs = std::filesystem;

// An OpenAL set up to leave the program without a device.
struct NoOutput
{
    const char* name;
    const char* drivers;
    // OpenAL's configuration file.
    const char* configuration;
};

// Names the case in the test's listing, rather than its bytes.
void PrintTo(const NoOutput& output, std::ostream* stream)
{
    *stream << output.name;
}

class NoAudioDeviceEndToEnd : public testing::TestWithParam<NoOutput>
{
};

INSTANTIATE_TEST_SUITE_P(, NoAudioDeviceEndToEnd,
                         testing::Values(NoOutput{"NoDriver", "no-such-driver", ""},
                                         // Opens, then refuses every sample format the mixer asks of it.
                                         NoOutput{"AnOutputThatTakesNoFormat", "oss",
                                                  "[oss]\ndevice=/dev/null\n"}),
                         [](const testing::TestParamInfo<NoOutput>& info)
                         { return std::string(info.param.name); });

TEST_P(NoAudioDeviceEndToEnd, MenusARunAndClosingTheWindowWorkWithoutSoundAndTheLogStaysSmall)
{
    const hedtest::TempDir configurationFolder;
    const fs::path configuration = configurationFolder.path() / "alsoft.conf";
    hedtest::writeTextFile(configuration, GetParam().configuration);
    e2e::SessionOptions options = e2e::onScreen({480, 800});
    options.environment["ALSOFT_DRIVERS"] = GetParam().drivers;
    options.environment["ALSOFT_CONF"] = configuration.string();
    e2e::Player player(options);
    e2e::storeSettings(player.session, e2e::windowedSettings({480, 800}));
    const fs::path log = player.session.workingFolder() / "stderr.txt";

    ASSERT_TRUE(player.start());
    ASSERT_TRUE(player.waitForMenu(5).has_value());
    // From here on nothing may be added while playing.
    const auto started = fs::file_size(log);
    const auto board = player.startEasyRun();
    ASSERT_TRUE(board.has_value());
    // The main card onto the discard pile: a move that plays an effect.
    player.discardMainCard(*board);
    EXPECT_TRUE(player.waitForIdleBoard(&*board).has_value()) << "the move changed nothing";
    const auto pause = player.window->holdKeyUntil(
        XK_Escape, [](const sf::Image& picture) { return e2e::findMenuButtons(picture).size() == 4; },
        e2e::screenTimeout);
    ASSERT_TRUE(pause.has_value());
    EXPECT_EQ(fs::file_size(log), started) << "the log grew while playing";
    player.window->requestClose();

    EXPECT_EQ(player.session.waitForExit(), 0);
    const std::string written = hedtest::readFile(log);
    RecordProperty("stderrBytes", std::to_string(written.size()));
    const std::string notice = "No audio device: playing without sound.";
    const auto first = written.find(notice);
    EXPECT_NE(first, std::string::npos) << written.substr(0, 2000);
    EXPECT_EQ(written.find(notice, first + 1), std::string::npos) << "said more than once";
    // No audio object is made without a device, so none reports its failing
    // calls: the notice and the lines of a first start are all there is.
    EXPECT_LT(written.size(), 1024u) << written.substr(0, 2000);
}

} // namespace
