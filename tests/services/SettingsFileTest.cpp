/*
 * Tests for loading, saving and rendering the settings file and for the live AppSettings built
 * from it. The fixture points XDG_CONFIG_HOME at two not-yet-made levels under a temporary folder
 * and captures sf::err() in a string, restoring both afterwards. Tests write text to
 * settings.json, call loadSettings and saveSettings, and check the values returned, the error
 * text, and the files left behind. The files include backups under settings.json.bak or numbered
 * names, and the temporary file saves write through.
 */
#include "services/SettingsFile.hpp"

#include "platform/AtomicFile.hpp"
#include "platform/DesktopResolution.hpp"
#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <expected>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using nlohmann::json;

namespace
{

using hedtest::readFile;

// Binary mode keeps the bytes exact; nothing checks whether the write succeeded.
void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Most fields differ from the defaults. The scenario names hold quote characters, so the JSON
// escaping is exercised.
AppSettings_StorageModel someSettings()
{
    AppSettings_StorageModel settings;
    // 0.1f is not exact as a float; it is written as 0.10000000149011612, its value widened to a
    // double.
    settings.audio = {0.1f, 75.f, Language::Polish};
    settings.video.resolution = {1280, 720};
    settings.video.fullscreen = false;
    settings.video.uiScale = 1.5f;
    settings.input = {250.f, 20.f, true};
    settings.bindings.menuBindings[InputAction::Confirm].keyboardMouse = MouseButton{0};
    settings.save.clearedScenarioNames = {"\"Easy\"", "\"OneRoom\""};
    return settings;
}

// AppSettings calls both volume callbacks while it is built, and a null one throws. No-op lambdas
// are passed for that reason.
AppSettings liveSettings(const AppSettings_StorageModel& stored)
{
    return AppSettings(
        stored, [](float) {}, [](float) {});
}

// Points the settings folder at a fresh temporary folder and captures sf::err().
class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Noted only when set, so TearDown can either restore it or unset it.
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            previousConfigHome_ = previous;
        setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
        // rdbuf hands back the buffer it replaces, and TearDown puts that buffer back.
        previousErr_ = sf::err().rdbuf(errors_.rdbuf());
    }

    void TearDown() override
    {
        // Restored before anything else, so later error output no longer reaches the string stream
        // that is about to go away.
        sf::err().rdbuf(previousErr_);
        if (previousConfigHome_)
            setenv("XDG_CONFIG_HOME", previousConfigHome_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    // Deliberately two levels that do not exist yet.
    std::filesystem::path configHome() const { return temp_.path() / "config" / "home"; }
    std::filesystem::path folder() const { return configHome() / "HollowEstateDreads"; }
    std::filesystem::path settingsPath() const { return folder() / "settings.json"; }
    std::filesystem::path backupPath() const { return folder() / "settings.json.bak"; }

    // Makes the folders first, since configHome starts out missing.
    void store(const std::string& text)
    {
        std::filesystem::create_directories(folder());
        writeFile(settingsPath(), text);
    }

    std::string errors() const { return errors_.str(); }
    void clearErrors() { errors_.str(""); }

    hedtest::TempDir temp_;

private:
    std::optional<std::string> previousConfigHome_;
    std::ostringstream errors_;
    std::streambuf* previousErr_ = nullptr;
};

// A missing file yields defaults and a reason in the error text. Nothing is backed up, because
// there is nothing to keep.
TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndTheFirstSaveCreatesTheFolders)
{
    const AppSettings_StorageModel loaded = loadSettings(settingsFileName);
    EXPECT_EQ(loaded, AppSettings_StorageModel());
    EXPECT_FALSE(errors().empty());
    EXPECT_FALSE(std::filesystem::exists(backupPath()));

    const AppSettings_StorageModel defaults;
    EXPECT_EQ(defaults.audio.soundVolume, 50.f);
    EXPECT_EQ(defaults.audio.musicVolume, 50.f);
    EXPECT_EQ(defaults.audio.language, Language::English);
    // The default resolution is the desktop's, not a fixed size.
    EXPECT_EQ(defaults.video.resolution, platform::desktopResolution());
    EXPECT_TRUE(defaults.video.fullscreen);
    EXPECT_EQ(defaults.video.uiScale, 1.f);
    EXPECT_EQ(defaults.input.cursorSpeed, 500.f);
    EXPECT_EQ(defaults.input.gamepadDeadzone, 10.f);
    EXPECT_FALSE(defaults.input.showTouchControls);
    EXPECT_TRUE(defaults.save.clearedScenarioNames.empty());

    // This save has to create both missing folder levels before the reload can succeed.
    ASSERT_TRUE(saveSettings(liveSettings(loaded)));
    EXPECT_EQ(loadSettings(settingsFileName), loaded);
}

TEST_F(SettingsFileTest, DocumentLayoutIsSortedIndentedByFourWithoutFinalLineEnd)
{
    AppSettings_StorageModel settings = someSettings();
    settings.bindings.ingameBindings.clear();
    // One entry: action Back, written as 0, with a key in the first slot and monostate in the
    // second, written as type "none".
    settings.bindings.menuBindings = {{InputAction::Back, {KeyboardKey{36}, std::monostate{}}}};
    settings.save.clearedScenarioNames = {"\"Easy\""};
    // Keys are sorted alphabetically and indented by four spaces. Floats keep a ".0", Polish is
    // written as 2, and the raw string ends at "}" with no line end.
    const std::string expected = R"({
    "audio": {
        "language": 2,
        "musicVolume": 75.0,
        "soundVolume": 0.10000000149011612
    },
    "bindings": {
        "ingameBindings": [],
        "menuBindings": [
            [
                0,
                [
                    {
                        "type": "key",
                        "value": 36
                    },
                    {
                        "type": "none"
                    }
                ]
            ]
        ]
    },
    "input": {
        "cursorSpeed": 250.0,
        "gamepadDeadzone": 20.0,
        "showTouchControls": true
    },
    "save": {
        "clearedScenarioNames": [
            "\"Easy\""
        ]
    },
    "video": {
        "fullscreen": false,
        "resolution": {
            "x": 1280,
            "y": 720
        },
        "uiScale": 1.5
    }
})";
    EXPECT_EQ(settingsToText(settings), expected);

    settings.save.clearedScenarioNames.clear();
    // An empty name set is still written, as [].
    EXPECT_NE(settingsToText(settings).find("\"clearedScenarioNames\": []"), std::string::npos);
}

TEST_F(SettingsFileTest, SavedSettingsReadBackAndSaveByteIdentically)
{
    const AppSettings live = liveSettings(someSettings());
    ASSERT_TRUE(saveSettings(live));
    const std::string first = readFile(settingsPath());
    EXPECT_EQ(loadSettings(settingsFileName), someSettings());
    EXPECT_TRUE(errors().empty()) << errors();

    ASSERT_TRUE(saveSettings(live));
    // A second save of the same settings gives the same bytes, and no temporary file is left next
    // to the settings file.
    EXPECT_EQ(readFile(settingsPath()), first);
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(settingsPath())));
}

TEST_F(SettingsFileTest, LenientReadsThatTheFormatAllows)
{
    json document = someSettings();
    // 1.0 reads as language 1, which is Czech.
    document["audio"]["language"] = 1.0;
    // true reads as 1 for a volume.
    document["audio"]["soundVolume"] = true;
    // 800.9 reads as width 800: the fraction is dropped.
    document["video"]["resolution"]["x"] = 800.9;
    document["unknown"] = {{"anything", 1}};
    document["video"]["extra"] = "ignored";
    // Duplicates collapse in the std::set, and a name without quote characters is kept as written.
    document["save"]["clearedScenarioNames"] = {"\"Easy\"", "Hard", "\"Easy\""};
    store(document.dump());

    const AppSettings_StorageModel loaded = loadSettings(settingsFileName);
    EXPECT_TRUE(errors().empty()) << errors();
    EXPECT_EQ(loaded.audio.language, Language::Czech);
    EXPECT_EQ(loaded.audio.soundVolume, 1.f);
    EXPECT_EQ(loaded.video.resolution.x, 800u);
    EXPECT_EQ(loaded.save.clearedScenarioNames, (std::set<std::string>{"\"Easy\"", "Hard"}));

    ASSERT_TRUE(saveSettings(liveSettings(loaded)));
    const json saved = json::parse(readFile(settingsPath()));
    // Unknown keys are dropped on the next save.
    EXPECT_FALSE(saved.contains("unknown"));
    EXPECT_FALSE(saved["video"].contains("extra"));
    EXPECT_EQ(saved["save"]["clearedScenarioNames"].size(), 2u);
}

TEST_F(SettingsFileTest, BrokenDocumentsFallBackToDefaultsWithAReasonAndAreKept)
{
    const json valid = someSettings();
    auto with = [&](const std::function<void(json&)>& change)
    {
        json document = valid;
        change(document);
        return document.dump(4);
    };
    // The indented text of a valid document, which some cases change or cut.
    const std::string validText = valid.dump(4);
    struct Case
    {
        const char* name;
        std::string text;
    };
    // Every case is rejected as a whole, not read in part. 1e39 is beyond a float's range.
    // 4294967297 is 2^32+1, which would wrap to 1 and pass as Czech if cut to 32 bits. 4294967296
    // would likewise wrap to width 0, and 2147483648 is 2^31. Entry 1 of menuBindings is Confirm,
    // entry 7 is the menu's cycle right, and an axis needs more than one number.
    const Case cases[] = {
        {"not JSON", "settings please"},
        {"empty file", ""},
        {"truncated", validText.substr(0, validText.size() / 2)},
        {"text after the document", validText + " {}"},
        {"comment", "// mine\n" + validText},
        {"not an object", "[1, 2]"},
        {"missing gamepadDeadzone", with([](json& d) { d["input"].erase("gamepadDeadzone"); })},
        {"missing section", with([](json& d) { d.erase("save"); })},
        {"language as boolean", with([](json& d) { d["audio"]["language"] = true; })},
        {"fullscreen as number", with([](json& d) { d["video"]["fullscreen"] = 1; })},
        {"volume as string", with([](json& d) { d["audio"]["musicVolume"] = "loud"; })},
        {"scale beyond a float", with([](json& d) { d["video"]["uiScale"] = 1e39; })},
        {"scenario names not strings", with([](json& d) { d["save"]["clearedScenarioNames"] = {1}; })},
        {"language too large", with([](json& d) { d["audio"]["language"] = 3; })},
        {"language past 32 bits", with([](json& d) { d["audio"]["language"] = 4294967297; })},
        {"width past 32 bits", with([](json& d) { d["video"]["resolution"]["x"] = 4294967296; })},
        {"negative height", with([](json& d) { d["video"]["resolution"]["y"] = -1; })},
        {"key code past 32 bits", with(
                                      [](json& d) {
                                          d["bindings"]["menuBindings"][0][1][0] =
                                              json::parse(R"({"type":"key","value":2147483648})");
                                      })},
        {"button number past 32 bits", with(
                                           [](json& d) {
                                               d["bindings"]["menuBindings"][0][1][1] =
                                                   json::parse(R"({"type":"btn","value":4294967296})");
                                           })},
        {"language negative", with([](json& d) { d["audio"]["language"] = -1; })},
        {"no menu bindings", with([](json& d) { d["bindings"]["menuBindings"] = json::array(); })},
        {"Confirm bound to nothing", with(
                                         [](json& d) {
                                             d["bindings"]["menuBindings"][1][1] =
                                                 json::parse(R"([{"type":"none"},{"type":"none"}])");
                                         })},
        {"menu cycle right missing", with([](json& d) { d["bindings"]["menuBindings"].erase(7); })},
        {"axis with one number",
         with([](json& d)
              { d["bindings"]["menuBindings"][2][1][1] = json::parse(R"({"type":"axis","value":[1]})"); })},
    };
    const AppSettings_StorageModel defaults;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        store(c.text);
        // Removed first, so the backup checked below comes from this load.
        std::filesystem::remove(backupPath());
        clearErrors();

        EXPECT_EQ(loadSettings(settingsFileName), defaults);
        EXPECT_FALSE(errors().empty());
        // The rejected text is copied byte for byte, and the original file is left in place.
        EXPECT_EQ(readFile(backupPath()), c.text);
        EXPECT_EQ(readFile(settingsPath()), c.text);
    }
}

TEST_F(SettingsFileTest, RejectedFileSurvivesTheNextSaveAsBackup)
{
    // Valid JSON that lacks most sections, so it is rejected.
    const std::string broken = R"({"save": {"clearedScenarioNames": ["\"Hard\""]}})";
    store(broken);
    const AppSettings live = liveSettings(loadSettings(settingsFileName));
    ASSERT_TRUE(saveSettings(live));

    EXPECT_EQ(readFile(backupPath()), broken);
    // The save replaces the rejected file with the live settings, which here are the defaults.
    EXPECT_EQ(loadSettings(settingsFileName), toStorageModel(live));
}

TEST_F(SettingsFileTest, EveryRejectedFileIsKeptUnderANameOfItsOwn)
{
    // A folder where the first copy would go.
    std::filesystem::create_directories(backupPath() / "something");
    const std::string first = R"({"save": {"clearedScenarioNames": ["\"Hard\""]}})";
    const std::string second = "{";
    // Numbered names used when settings.json.bak is taken.
    const auto kept = [&](int generation)
    {
        return folder() / ("settings.json.bak." + std::to_string(generation));
    };

    store(first);
    const AppSettings live = liveSettings(loadSettings(settingsFileName));
    ASSERT_TRUE(saveSettings(live));
    EXPECT_EQ(readFile(kept(1)), first);

    store(second);
    loadSettings(settingsFileName);
    ASSERT_TRUE(saveSettings(live));
    // Each new rejected text takes the next number, leaving earlier copies as they were.
    EXPECT_EQ(readFile(kept(1)), first);
    EXPECT_EQ(readFile(kept(2)), second);

    // The same bytes rejected again are not kept twice.
    store(first);
    clearErrors();
    loadSettings(settingsFileName);
    // The reason names the copy already made instead of making another one.
    EXPECT_NE(errors().find("kept before as '" + kept(1).string() + "'"), std::string::npos) << errors();
    EXPECT_FALSE(std::filesystem::exists(kept(3)));
    // The folder blocking the plain name is never touched.
    EXPECT_TRUE(std::filesystem::exists(backupPath() / "something"));
}

TEST_F(SettingsFileTest, RejectedFileThatCannotBeKeptIsNeverSavedOver)
{
    // The plain name and numbers 1 to 999 are all folders, so no copy can be made.
    std::filesystem::create_directories(backupPath());
    for (int generation = 1; generation < 1000; ++generation)
        std::filesystem::create_directory(folder() / ("settings.json.bak." + std::to_string(generation)));
    const std::string broken = R"({"save": {"clearedScenarioNames": ["\"Hard\""]}})";
    store(broken);

    const AppSettings live = liveSettings(loadSettings(settingsFileName));
    EXPECT_NE(errors().find("Could not keep the rejected settings file"), std::string::npos) << errors();
    // A save refuses to overwrite a rejected file it has not kept.
    EXPECT_FALSE(saveSettings(live));
    EXPECT_EQ(readFile(settingsPath()), broken);

    // Once there is room, the next save keeps the file first.
    std::filesystem::remove(folder() / "settings.json.bak.500");
    ASSERT_TRUE(saveSettings(live));
    // The one free number is used the moment it opens, and the save goes ahead after that.
    EXPECT_EQ(readFile(folder() / "settings.json.bak.500"), broken);
    EXPECT_EQ(loadSettings(settingsFileName), toStorageModel(live));
}

TEST_F(SettingsFileTest, FileBrokenWhileTheProgramRunsIsKeptBeforeTheSave)
{
    ASSERT_TRUE(saveSettings(liveSettings(someSettings())));
    const AppSettings live = liveSettings(loadSettings(settingsFileName));
    // The file is broken after the load that produced the live settings.
    store("{ edited by hand");

    ASSERT_TRUE(saveSettings(live));
    // The save notices the broken file and keeps it before writing over it.
    EXPECT_EQ(readFile(backupPath()), "{ edited by hand");
    EXPECT_EQ(loadSettings(settingsFileName), someSettings());
}

TEST_F(SettingsFileTest, LinkedSettingsFileIsWrittenThroughKeepingItsMode)
{
    // Two links in a row, the first relative, to a private file in another folder.
    const std::filesystem::path elsewhere = temp_.path() / "dotfiles";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(folder());
    // The settings path becomes a chain of links to a file in another folder.
    writeFile(elsewhere / "real.json", settingsToText(AppSettings_StorageModel()));
    using std::filesystem::perms;
    std::filesystem::permissions(elsewhere / "real.json",
                                 perms::owner_read | perms::owner_write | perms::group_read);
    std::filesystem::create_symlink(elsewhere / "real.json", elsewhere / "current.json");
    // Relative to the settings folder, ../../../ climbs back to the temporary root.
    std::filesystem::create_symlink("../../../dotfiles/current.json", settingsPath());

    ASSERT_TRUE(saveSettings(liveSettings(someSettings())));
    // The save writes through both links, leaving them as links, instead of replacing either one
    // with a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(settingsPath()));
    EXPECT_TRUE(std::filesystem::is_symlink(elsewhere / "current.json"));
    EXPECT_EQ(std::filesystem::status(elsewhere / "real.json").permissions(),
              perms::owner_read | perms::owner_write | perms::group_read);
    EXPECT_EQ(loadSettings(settingsFileName), someSettings());
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(elsewhere / "real.json")));
    // Only the link remains in the settings folder: no backup and no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);
}

TEST_F(SettingsFileTest, UnusableFolderIsReportedAndNothingIsThrown)
{
    std::filesystem::create_directories(configHome());
    // A plain file sits where the settings folder must go.
    writeFile(folder(), "a file where the folder belongs");

    // The failure comes back as a value, and the file in the way stays untouched.
    EXPECT_FALSE(saveSettings(liveSettings(someSettings())));
    EXPECT_NE(errors().find("Could not save the settings"), std::string::npos) << errors();
    EXPECT_EQ(readFile(folder()), "a file where the folder belongs");
}

// sf::err() with a buffer of its own that notes, on every write and flush,
// whether it is still sf::err()'s buffer. It is also sf::err()'s tie, so every
// write to sf::err() flushes it first, whatever buffer that write goes to: a
// buffer swapped in for a moment is seen on the thread that writes through it.
class SwapWatchingErrorStream : public std::streambuf
{
public:
    // Installs itself as sf::err()'s buffer, and its own stream as sf::err()'s tie, keeping both
    // old values.
    SwapWatchingErrorStream()
    {
        previousBuffer = sf::err().rdbuf(this);
        previousTie = sf::err().tie(&flushedFirst);
    }
    // Puts back the tie and the buffer in reverse order.
    ~SwapWatchingErrorStream() override
    {
        sf::err().tie(previousTie);
        sf::err().rdbuf(previousBuffer);
    }
    SwapWatchingErrorStream(const SwapWatchingErrorStream&) = delete;
    SwapWatchingErrorStream& operator=(const SwapWatchingErrorStream&) = delete;

    const std::string& text() const { return text_; }
    // Whether sf::err() was seen with another buffer since this was installed.
    bool sawAnotherBuffer() const { return sawAnotherBuffer_; }

protected:
    // Handles single characters and flushes; EOF is noted but not stored.
    int overflow(int c) override
    {
        look();
        if (c != traits_type::eof())
            text_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    // Bulk writes go straight into text_.
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        look();
        text_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // Called when the tie stream is flushed before each sf::err() write, whatever buffer sf::err()
    // holds then.
    int sync() override
    {
        look();
        return 0;
    }

private:
    // Sticky: once another buffer is seen, the flag stays set.
    void look() { sawAnotherBuffer_ = sawAnotherBuffer_ || sf::err().rdbuf() != this; }

    std::string text_;
    bool sawAnotherBuffer_ = false;
    // sf::err()'s tie: flushed before each of its writes.
    std::ostream flushedFirst{this};
    std::streambuf* previousBuffer = nullptr;
    std::ostream* previousTie = nullptr;
};

TEST_F(SettingsFileTest, AFailedSaveHandsBackItsReasonWithoutSwappingTheErrorStreamsBuffer)
{
    // SFML's own threads write sf::err() at any time: a buffer swapped in for
    // a moment and destroyed would be written by them after its end.
    std::filesystem::create_directories(configHome());
    writeFile(folder(), "a file where the folder belongs");
    // Replaced by the save's result; it is declared outside the block so it can be read after log
    // is gone.
    std::expected<void, std::string> saved;
    {
        const SwapWatchingErrorStream log;
        saved = saveSettings(liveSettings(someSettings()));
        // The save must leave this buffer installed.
        EXPECT_EQ(sf::err().rdbuf(), &log);
        EXPECT_FALSE(log.sawAnotherBuffer()) << "sf::err() wrote through another buffer during the save";
        ASSERT_FALSE(saved);
        // The returned reason also appears in the log, followed by a line end.
        EXPECT_NE(log.text().find(saved.error() + "\n"), std::string::npos)
            << "the log has the same report:\n"
            << log.text();
    }
    // Read after the watcher has put the fixture's buffer back.
    EXPECT_TRUE(saved.error().starts_with("Could not save the settings: ")) << saved.error();
    EXPECT_EQ(readFile(folder()), "a file where the folder belongs");
}

TEST_F(SettingsFileTest, WriteThatFailsPartWayKeepsTheOldFile)
{
    ASSERT_TRUE(saveSettings(liveSettings(AppSettings_StorageModel())));
    const std::string old = readFile(settingsPath());

    // A file size limit makes the write fail part way, as a full disk would.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // SIGXFSZ would end the process, so it is ignored; the write then fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // 64 bytes is below the length of the rendered settings.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = saveSettings(liveSettings(someSettings())).has_value();
    // The limit and handler are restored before any check, so a failing check cannot leave them in
    // place.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_NE(errors().find("Could not write"), std::string::npos) << errors();
    EXPECT_EQ(readFile(settingsPath()), old);
    // The failed write leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(settingsPath())));
}

TEST_F(SettingsFileTest, ReadOnlyFolderKeepsTheOldFile)
{
    ASSERT_TRUE(saveSettings(liveSettings(AppSettings_StorageModel())));
    const std::string old = readFile(settingsPath());
    using std::filesystem::perms;
    // The folder becomes read-only for everyone, owner included.
    std::filesystem::permissions(folder(), perms::owner_read | perms::owner_exec | perms::group_read |
                                               perms::group_exec | perms::others_read | perms::others_exec);

    // Root writes anywhere, so the attempt runs in a child without its privileges. The
    // settings are made first: the child may no longer reach the display.
    const AppSettings changed = liveSettings(someSettings());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Exit codes: 0 means the save failed as expected, 1 means it claimed success, 2 means the
    // child could not drop root.
    if (child == 0)
    {
        // Root writes to read-only folders, so the child switches to id 65534 before trying.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        _exit(saveSettings(changed) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The folder is made writable again before any ASSERT can end the test.
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_all);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save in a read-only folder claimed success";
    EXPECT_EQ(readFile(settingsPath()), old);
}

TEST(LiveSettings, VolumesNotifyOnceWhenMadeAndSnapshotMatches)
{
    std::vector<float> sound;
    std::vector<float> music;
    const AppSettings_StorageModel stored = someSettings();
    // Each callback fires once during construction with the stored value: 0.1 for sound and 75 for
    // music.
    AppSettings live(
        stored, [&](float v) { sound.push_back(v); }, [&](float v) { music.push_back(v); });
    EXPECT_EQ(sound, std::vector<float>{0.1f});
    EXPECT_EQ(music, std::vector<float>{75.f});
    EXPECT_EQ(toStorageModel(live), stored);

    live.musicVolume.value = 20.f;
    // Setting value does not notify by itself; the test calls onChange to pass the change on.
    live.musicVolume.onChange(live.musicVolume.value);
    EXPECT_EQ(music.back(), 20.f);
    EXPECT_EQ(toStorageModel(live).audio.musicVolume, 20.f);

    // A null callback throws std::bad_function_call, the error from calling an empty
    // std::function.
    EXPECT_THROW(NotifyingFloat(1.f, nullptr), std::bad_function_call);
}

} // namespace
