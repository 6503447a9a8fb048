/*
 * Tests loadResources, which reads an asset tree of fixed folders into a yiv::ResourceManager
 * keyed by file name and type. On the first failure it throws std::runtime_error naming the
 * resource kind and the file. Each case builds a tree in its own temporary folder, usually the
 * full valid tree from writeAssetTree, then adds broken files or removes parts of it. loadFailure
 * turns a load into its error text, and isLoaded asks the manager for one id under one type, so
 * cases compare strings and booleans instead of catching exceptions themselves.
 */
#include "services/LoadResources.hpp"

#include "AssetTreeFixture.hpp"
#include "framework/AnimationStates.hpp"
#include "framework/Clip.hpp"
#include "gui/Font.hpp"
#include "gui/Texture.hpp"
#include "gui/Theme.hpp"
#include "services/Playlist.hpp"
#include "support/TempDir.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using testing::HasSubstr;
using testing::StartsWith;

// The start-up load's text for a tree, or "" when it loads.
std::string loadFailure(const std::filesystem::path& root)
{
    // Only std::runtime_error becomes text; any other exception escapes and fails the test as an
    // error.
    try
    {
        loadResources(root);
        return "";
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
}

// A lookup that throws yiv::Exception counts as not loaded, whether the id is unknown or held
// under another type; other exceptions pass through.
template <typename T> bool isLoaded(const yiv::ResourceManager& resources, const std::string& id)
{
    try
    {
        resources.get<T>(id);
        return true;
    }
    catch (const yiv::Exception&)
    {
        return false;
    }
}

class LoadResourcesTest : public testing::Test
{
protected:
    // The absolute text of a file inside the temporary tree, in the form the loader's messages
    // quote it.
    std::string path(const std::string& relative) const { return (dir.path() / relative).string(); }

    // Each test gets its own folder, so trees from different cases never mix.
    hedtest::TempDir dir;
};

TEST_F(LoadResourcesTest, StoresEveryFileUnderItsNameAndType)
{
    hedtest::writeAssetTree(dir.path());
    // This is read before the load, so the check mark's smoothing can be compared with the GUI
    // default that was in force while loading.
    const bool guiSmoothing = gui::Texture::getDefaultSmooth();
    const yiv::ResourceManager resources = loadResources(dir.path());

    EXPECT_TRUE(isLoaded<sf::Font>(resources, "regular.ttf"));
    EXPECT_TRUE(isLoaded<sf::Font>(resources, "fixed.ttf"));
    // Each font file is also held as a gui::Font under the same id.
    EXPECT_TRUE(resources.get<gui::Font>("fixed.ttf"));
    EXPECT_TRUE(resources.get<gui::Font>("regular.ttf"));
    ASSERT_TRUE(resources.get<gui::Theme::Ptr>("Game.txt"));
    EXPECT_EQ(resources.get<gui::Theme::Ptr>("Game.txt")->getRenderer("Button").getBackgroundColor(),
              sf::Color(0x1D, 0x2B, 0x53));
    EXPECT_EQ(resources.get<sf::Texture>("sheet.png").getSize(), sf::Vector2u(32, 16));
    EXPECT_EQ(resources.get<sf::Texture>("cursor.png").getSize(), sf::Vector2u(8, 8));
    // A clip's id keeps its full file name, the clip extension included.
    EXPECT_EQ(resources.get<yiv::Clip>("sheet.png.clip").frames.size(), 2u);
    EXPECT_EQ(resources.get<yiv::AnimationStates>("sheet.anim").at("idle").frames.size(), 2u);
    EXPECT_EQ(resources.get<gui::Texture>("checkmark.png").getImageSize(), sf::Vector2u(8, 8));
    EXPECT_EQ(resources.get<gui::Texture>("checkmark.png").isSmooth(), guiSmoothing);
    EXPECT_EQ(resources.get<gui::Texture>("page.jpeg").getImageSize(), sf::Vector2u(16, 8));
    EXPECT_EQ(resources.get<sf::SoundBuffer>("draw.wav").getDuration(), sf::seconds(0.5f));
    EXPECT_EQ(resources.get<sf::Music>("menu1.ogg").getDuration(), sf::seconds(0.5f));
    EXPECT_EQ(resources.get<Playlist>("playlist.json").menu, std::vector<std::string>{"menu1.ogg"});
    EXPECT_TRUE(resources.get<Playlist>("other.json").game.empty());

    // Wrong-case extensions, nested folders and foreign files are left alone.
    EXPECT_FALSE(isLoaded<sf::Font>(resources, "notes.TTF"));
    EXPECT_FALSE(isLoaded<sf::Texture>(resources, "photo.PNG"));
    EXPECT_FALSE(isLoaded<sf::Texture>(resources, "broken.png"));
    EXPECT_FALSE(isLoaded<sf::SoundBuffer>(resources, "loud.WAV"));
    // An id is known under its own type only.
    EXPECT_FALSE(isLoaded<sf::SoundBuffer>(resources, "sheet.png"));
    // A file name stays under the one type it was loaded as: checkmark.png only as gui::Texture,
    // sheet.png only as sf::Texture.
    EXPECT_FALSE(isLoaded<sf::Texture>(resources, "checkmark.png"));
    EXPECT_FALSE(isLoaded<gui::Texture>(resources, "sheet.png"));
    EXPECT_FALSE(isLoaded<gui::Theme::Ptr>(resources, "README.md"));
}

TEST_F(LoadResourcesTest, EmptyFoldersLoadAndAMissingPlaylistIsNoFailureYet)
{
    // Every folder the load walks exists but is empty and no playlist file is present, yet the
    // load must succeed.
    for (const char* folder : {"fonts", "ui-themes", "graphics", "graphics-tgui", "sounds", "music"})
    {
        std::filesystem::create_directories(dir.path() / folder);
    }
    EXPECT_EQ(loadFailure(dir.path()), "");
}

TEST_F(LoadResourcesTest, StepsRunInTheirFixedOrderAndTheFirstFailureEndsTheLoad)
{
    // One broken file, with the error it must raise while it is the earliest broken step.
    struct Step
    {
        std::string file;
        std::string contents;
        std::string message; // the whole text, or its start when `prefixOnly`
        // This is set where the message ends in parser text, which is then left unchecked past the
        // given start.
        bool prefixOnly = false;
    };
    // The steps are listed in the order the load runs them: fonts, themes, textures, animation
    // states, clips, GUI textures, sounds, songs, playlists.
    const std::vector<Step> steps = {
        {"fonts/broken.ttf", "not a font",
         "Could not load font: Could not load font from path '" + path("fonts/broken.ttf") + "'"},
        {"ui-themes/broken.txt", "[Nonsense]\n",
         "Could not load theme: " + path("ui-themes/broken.txt") + ":1: ", true},
        {"graphics/broken.png", "not a picture",
         "Could not load texture: Could not load texture from path '" + path("graphics/broken.png") + "'"},
        {"graphics/broken.anim", R"({"states": [{"name": "x", "bounds": {}}]})",
         "Could not load animation states: Could not load yiv::AnimationStates from file '" +
             path("graphics/broken.anim") + "', reason: ",
         true},
        {"graphics/broken.clip", "{",
         "Could not load clip: Could not load yiv::Clip from file '" + path("graphics/broken.clip") +
             "', reason: [json.exception.parse_error",
         true},
        // Not the texture loader's text: the picture is taken out of its result
        // unchecked.
        {"graphics-tgui/broken.png", "not a picture",
         "Could not load TGUI texture: bad access to std::expected without expected value"},
        {"sounds/broken.wav", "not a sound",
         "Could not load sound: Could not load sound from path '" + path("sounds/broken.wav") + "'"},
        {"music/broken.ogg", "not a song",
         "Could not load song: Failed to open music from file '" + path("music/broken.ogg") + "'"},
        {"music/broken.json", R"({"menu": []})",
         "Could not load playlist: " + path("music/broken.json") +
             ": [json.exception.out_of_range.403] key 'game' not found"},
    };
    // The valid tree goes in first, then every broken file is added at once.
    hedtest::writeAssetTree(dir.path());
    for (const Step& step : steps)
    {
        hedtest::writeTextFile(dir.path() / step.file, step.contents);
    }

    // With every step broken, each repair lets the load get one step further.
    for (const Step& step : steps)
    {
        // Earlier broken files have already been removed, so the failure must come from this step.
        // A load that ran its steps in another order would report a different file here.
        const std::string failure = loadFailure(dir.path());
        if (step.prefixOnly)
        {
            EXPECT_THAT(failure, StartsWith(step.message)) << step.file;
        }
        else
        {
            EXPECT_EQ(failure, step.message) << step.file;
        }
        // Removing the broken file repairs this step for the next round.
        std::filesystem::remove(dir.path() / step.file);
    }
    // With every broken file gone, the valid tree that remains loads.
    EXPECT_EQ(loadFailure(dir.path()), "");
}

TEST_F(LoadResourcesTest, EveryFolderIsRequired)
{
    // Each pair is a folder and the kind word the error names for it.
    const std::pair<const char*, const char*> folders[] = {
        {"fonts", "font"},
        {"graphics", "texture"},
        {"sounds", "sound"},
        {"music", "song"},
    };
    for (const auto& [folder, kind] : folders)
    {
        // A fresh tree for each folder keeps exactly one folder missing at a time.
        hedtest::TempDir tree;
        hedtest::writeAssetTree(tree.path());
        std::filesystem::remove_all(tree.path() / folder);
        EXPECT_EQ(loadFailure(tree.path()), std::string("Could not load ") + kind + ": Path '" +
                                                (tree.path() / folder).string() + "' is not a directory!");
    }
}

TEST_F(LoadResourcesTest, AFolderNamedLikeAFileIsTakenAndFails)
{
    // The audio decoders would wait forever on a folder and the theme reader
    // would take it for an empty theme; it must fail instead.
    const std::pair<const char*, const char*> folders[] = {
        {"ui-themes/dark.txt", "Could not load theme: Failed to read theme file '"},
        {"graphics/old.png", "Could not load texture: Could not load texture from path '"},
        {"sounds/ambience.wav", "Could not load sound: Could not load sound from path '"},
        {"music/theme.ogg", "Could not load song: Failed to open music from file '"},
    };
    for (const auto& [folder, message] : folders)
    {
        hedtest::TempDir tree;
        hedtest::writeAssetTree(tree.path());
        // A directory is created under a file-like name, so the loader meets it among the files it
        // reads.
        std::filesystem::create_directories(tree.path() / folder);
        // The expected text ends in the folder's full path and a closing quote.
        EXPECT_EQ(loadFailure(tree.path()), message + (tree.path() / folder).string() + "'");
    }
}

} // namespace
