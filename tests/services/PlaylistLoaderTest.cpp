/*
 * Tests for loadPlaylistFromFile, which reads a JSON file into a result holding either a Playlist
 * with menu and game lists or an error message. The cases cover list order, extra keys, empty
 * lists, malformed documents and a missing file.
 */
#include "AssetTreeFixture.hpp"
#include "services/ResourceLoaders.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using testing::HasSubstr;
using testing::StartsWith;

// Keys are read by name, so their order in the file and unknown keys such as "volume" do not
// matter; the order within each list does.
TEST(PlaylistLoader, ReadsBothListsInOrderIgnoringOtherKeys)
{
    hedtest::TempDir dir;
    hedtest::writeTextFile(dir.path() / "playlist.json",
                           R"({"volume": 3, "game": ["g.ogg"], "menu": ["b.ogg", "a.ogg"]})");
    const auto playlist = loadPlaylistFromFile(dir.path() / "playlist.json");
    ASSERT_TRUE(playlist) << playlist.error().message;
    EXPECT_EQ(playlist->menu, (std::vector<std::string>{"b.ogg", "a.ogg"}));
    EXPECT_EQ(playlist->game, (std::vector<std::string>{"g.ogg"}));
}

TEST(PlaylistLoader, AcceptsEmptyLists)
{
    hedtest::TempDir dir;
    hedtest::writeTextFile(dir.path() / "p.json", R"({"menu": [], "game": []})");
    const auto playlist = loadPlaylistFromFile(dir.path() / "p.json");
    ASSERT_TRUE(playlist);
    EXPECT_TRUE(playlist->menu.empty());
    EXPECT_TRUE(playlist->game.empty());
}

// Every message must begin with the file's path and ": ", followed by the JSON library's own
// words.
TEST(PlaylistLoader, RejectsMalformedDocumentsNamingTheFileAndWithTheJsonLibrarysText)
{
    struct Case
    {
        const char* document;
        const char* message;
    };
    // A non-object root is a type_error. A trailing comment, trailing text and an empty file are
    // all parse errors.
    const Case cases[] = {
        {R"({"menu": ["a.ogg"]})", "key 'game' not found"},
        {R"({"game": []})", "key 'menu' not found"},
        {R"(["a.ogg"])", "type_error"},
        {R"({"menu": "a.ogg", "game": []})", "type must be array, but is string"},
        {R"({"menu": [1], "game": []})", "type must be string, but is number"},
        {R"({"menu": [], "game": []} // tracks)", "parse_error"},
        {R"({"menu": [], "game": []} x)", "parse_error"},
        {"", "parse_error"},
    };
    hedtest::TempDir dir;
    for (const Case& c : cases)
    {
        hedtest::writeTextFile(dir.path() / "p.json", c.document);
        const auto playlist = loadPlaylistFromFile(dir.path() / "p.json");
        ASSERT_FALSE(playlist) << c.document;
        EXPECT_THAT(playlist.error().message, HasSubstr(c.message)) << c.document;
        EXPECT_THAT(playlist.error().message, StartsWith((dir.path() / "p.json").string() + ": "))
            << c.document;
    }
}

// A file that cannot be opened gets a message of its own, not a parse error.
TEST(PlaylistLoader, AMissingFileReportsThePath)
{
    hedtest::TempDir dir;
    const auto playlist = loadPlaylistFromFile(dir.path() / "gone.json");
    ASSERT_FALSE(playlist);
    EXPECT_THAT(
        playlist.error().message,
        StartsWith("Could not open file '" + (dir.path() / "gone.json").string() + "' for reading: "));
}

} // namespace
