/*
 * Tests yiv::ResourceManager, which stores loaded objects by type and by file-name id through
 * loaders the caller passes in. The tests cover id computation, extension matching and the loading
 * of one folder level. They also cover lookups that throw yiv::Exception, refused duplicate ids,
 * stopping at the first failed file, and loader exceptions turned into Errors. The last test
 * checks that unmovable objects keep their addresses when the manager is moved. The local types
 * Text, Length and Pinned serve as resource types.
 */
#include "framework/ResourceManager.hpp"

#include "framework/Readers.hpp"
#include "support/TempDir.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace
{

// Streamed music can be neither copied nor moved, so its loader hands over a
// heap object; everything else is handed over by value.
static_assert(std::is_same_v<yiv::LoadedResource<sf::Music>, std::unique_ptr<sf::Music>>);
static_assert(std::is_same_v<yiv::LoadedResource<sf::Texture>, sf::Texture>);

// Holds the whole file, so a test can tell which file's content was stored.
struct Text
{
    std::string content;
};

// A second type to store the same files under.
struct Length
{
    // Loaded from the same files as Text, to show that ids are kept apart per type.
    std::size_t bytes = 0;
};

// Neither copyable nor movable, like streamed music.
struct Pinned
{
    // alive counts live instances; the last test expects it to drop to 0 when the manager is
    // destroyed.
    explicit Pinned(std::string name) : name(std::move(name)) { ++alive; }
    ~Pinned() { --alive; }
    // Declaring the copy constructor also suppresses the implicit move constructor, so Pinned can
    // be neither copied nor moved.
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

    std::string name;
    static inline int alive = 0;
};

// A read error is forwarded as it is, so missing files and folders fail here.
std::expected<Text, yiv::Error> loadText(const std::filesystem::path& path)
{
    auto content = yiv::readFileToString(path);
    if (!content)
        return std::unexpected(content.error());
    return Text{*content};
}

std::expected<Length, yiv::Error> loadLength(const std::filesystem::path& path)
{
    // Always returns a value; std::filesystem::file_size throws if the path cannot be sized.
    return Length{std::filesystem::file_size(path)};
}

void touch(const std::filesystem::path& path, const std::string& content = "x")
{
    std::ofstream(path) << content;
}

// An ASSERT failure returns only from this helper, and the calling test goes on.
void expectError(const std::expected<void, yiv::Error>& result, const std::string& message)
{
    ASSERT_FALSE(result.has_value()) << "expected: " << message;
    EXPECT_EQ(result.error().message, message);
}

} // namespace

TEST(ResourceId, IsTheFileNameWithItsExtension)
{
    // The id is the whole file name with every extension, and it ignores the folders.
    EXPECT_EQ(yiv::resourceIdFromPath("assets/graphics/cursor.png").value(), "cursor.png");
    EXPECT_EQ(yiv::resourceIdFromPath("/abs/cardbgr.png.clip").value(), "cardbgr.png.clip");
    // Both an empty path and a path ending in a separator have an empty file name and give the
    // same error.
    for (const char* path : {"", "assets/graphics/"})
    {
        const auto id = yiv::resourceIdFromPath(path);
        ASSERT_FALSE(id.has_value()) << path;
        EXPECT_EQ(id.error().message, "Cannot compute resource id. Reason: Path is empty");
    }
}

TEST(ResourceManager, ExtensionMatchIsAByteWiseSuffixOfTheExtension)
{
    struct Case
    {
        const char* file;
        std::vector<std::string> allowed;
        bool selected;
    };
    // The match is case-sensitive, and it tests only the last extension. A name like ".png" has no
    // extension. An allowed entry without a dot matches as a byte suffix, so "png" accepts
    // ".jpng".
    const std::vector<Case> cases = {
        {"cursor.png", {".png"}, true},
        {"cursor.PNG", {".png"}, false},
        {"cursor.png.bak", {".png"}, false},
        {".png", {".png"}, false},
        {"noext", {".png"}, false},
        {"photo.jpeg", {".jpeg", ".png"}, true},
        {"photo.png", {".jpeg", ".png"}, true},
        {"a.png", {"png"}, true},
        {"a.jpng", {"png"}, true},
        {"cardbgr.png.clip", {".clip"}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(yiv::hasAllowedExtension(c.file, c.allowed), c.selected) << c.file;
}

TEST(ResourceManager, LoadsSelectedFilesOfOneLevelAndFindsThemByTypeAndName)
{
    const hedtest::TempDir dir;
    touch(dir.path() / "a.txt", "alpha");
    touch(dir.path() / "b.TXT");
    touch(dir.path() / "c.txt.bak");
    touch(dir.path() / ".txt");
    std::filesystem::create_directory(dir.path() / "deeper");
    // Only one level is read, so this file stays unloaded.
    touch(dir.path() / "deeper" / "d.txt");

    yiv::ResourceManager manager;
    ASSERT_TRUE(manager.loadResourceDir<Text>(dir.path(), loadText, {".txt"}).has_value());
    // Loading the same folder again under Length succeeds, because ids of different types never
    // collide.
    ASSERT_TRUE(manager.loadResourceDir<Length>(dir.path(), loadLength, {".txt"}).has_value());

    EXPECT_EQ(manager.get<Text>("a.txt").content, "alpha");
    EXPECT_EQ(manager.get<Length>("a.txt").bytes, 5u);
    // "A.txt" shows that lookups are case-sensitive too.
    for (const char* absent : {"b.TXT", "c.txt.bak", ".txt", "d.txt", "A.txt"})
        EXPECT_THROW(manager.get<Text>(absent), yiv::Exception) << absent;
}

TEST(ResourceManager, GetOfAnotherTypeOrUnknownIdThrowsNotLoaded)
{
    const hedtest::TempDir dir;
    touch(dir.path() / "font.ttf");
    yiv::ResourceManager manager;
    ASSERT_TRUE(manager.loadResource<Text>(dir.path() / "font.ttf", loadText).has_value());

    // Unary plus turns each captureless lambda into a plain function pointer, so both fit one
    // initializer list.
    for (auto lookup : {+[](yiv::ResourceManager& m) { m.get<Length>("font.ttf"); },
                        +[](yiv::ResourceManager& m)
                        {
                            m.get<Text>("other.ttf");
                        }})
    {
        try
        {
            lookup(manager);
            ADD_FAILURE() << "no exception";
        }
        catch (const yiv::Exception& exception)
        {
            const std::string text = exception.what();
            EXPECT_TRUE(text.starts_with("Error message: Resource with id '")) << text;
            // The id is quoted and the sentence ends before the trace, in the layout Exception
            // uses.
            EXPECT_NE(text.find("' is not loaded.\n\nStacktrace: "), std::string::npos) << text;
        }
    }
}

TEST(ResourceManager, SecondPassOverAFolderIsRefusedAndKeepsTheFirstObject)
{
    const hedtest::TempDir dir;
    touch(dir.path() / "only.txt", "first");
    yiv::ResourceManager manager;
    ASSERT_TRUE(manager.loadResourceDir<Text>(dir.path(), loadText, {".txt"}).has_value());
    // The address is kept to show that the stored object is neither replaced nor moved.
    const Text* stored = &manager.get<Text>("only.txt");

    touch(dir.path() / "only.txt", "second");
    int calls = 0;
    const yiv::ResourceLoader<Text> counting = [&](const std::filesystem::path& path)
    {
        ++calls;
        return loadText(path);
    };
    // The id is checked before loading, which is why the counting loader must never run.
    expectError(manager.loadResourceDir<Text>(dir.path(), counting, {".txt"}),
                "Resource with id 'only.txt' is already loaded in the manager.");
    EXPECT_EQ(calls, 0) << "the loader must not run for a stored id";
    EXPECT_EQ(&manager.get<Text>("only.txt"), stored);
    EXPECT_EQ(stored->content, "first");
}

TEST(ResourceManager, FolderErrors)
{
    const hedtest::TempDir dir;
    touch(dir.path() / "file.txt");
    yiv::ResourceManager manager;

    // The empty extension list is rejected before the path is looked at; otherwise the missing
    // folder would give the directory error.
    expectError(manager.loadResourceDir<Text>(dir.path() / "missing", loadText, {}),
                "Allowed extensions must not be empty!");
    for (const std::filesystem::path& notFolder : {dir.path() / "missing", dir.path() / "file.txt"})
        expectError(manager.loadResourceDir<Text>(notFolder, loadText, {".txt"}),
                    "Path '" + notFolder.string() + "' is not a directory!");
    // Nothing matches ".png", so nothing is stored and the call still succeeds.
    EXPECT_TRUE(manager.loadResourceDir<Text>(dir.path(), loadText, {".png"}).has_value())
        << "a folder without matching files loads nothing and succeeds";
}

TEST(ResourceManager, SubfolderWithAnAllowedExtensionReachesTheLoaderAndFails)
{
    const hedtest::TempDir dir;
    // A folder whose name passes the extension filter is handed to the loader, where opening it as
    // a file fails.
    std::filesystem::create_directory(dir.path() / "tracks.json");
    yiv::ResourceManager manager;
    const auto result = manager.loadResourceDir<Text>(dir.path(), loadText, {".json"});
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(result.error().message.starts_with("Could not open file '")) << result.error().message;
}

TEST(ResourceManager, FailureStopsTheFolderAndKeepsEarlierObjects)
{
    const hedtest::TempDir dir;
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
        touch(dir.path() / name);

    std::vector<std::string> visited;
    // Directory order is not fixed, so the test records the names visited instead of assuming
    // which file comes third.
    const yiv::ResourceLoader<Text> failsOnThird =
        [&](const std::filesystem::path& path) -> std::expected<Text, yiv::Error>
    {
        visited.push_back(path.filename().string());
        if (visited.size() == 3)
            return std::unexpected(yiv::Error("third is broken"));
        return Text{path.filename().string()};
    };
    yiv::ResourceManager manager;
    expectError(manager.loadResourceDir<Text>(dir.path(), failsOnThird, {".txt"}), "third is broken");
    ASSERT_EQ(visited.size(), 3u);
    EXPECT_EQ(manager.get<Text>(visited[0]).content, visited[0]);
    EXPECT_EQ(manager.get<Text>(visited[1]).content, visited[1]);
    // The third object was never stored, and the fourth and fifth files were never visited, since
    // only three visits took place.
    EXPECT_THROW(manager.get<Text>(visited[2]), yiv::Exception);
}

TEST(ResourceManager, LoaderExceptionBecomesAnErrorAndStoresNothing)
{
    const hedtest::TempDir dir;
    touch(dir.path() / "a.txt");
    yiv::ResourceManager manager;
    const yiv::ResourceLoader<Text> throwing =
        [](const std::filesystem::path&) -> std::expected<Text, yiv::Error>
    {
        throw std::runtime_error("decoder exploded");
    };
    // The exception's text is wrapped after "Unable to load resource. Reason: ".
    expectError(manager.loadResource<Text>(dir.path() / "a.txt", throwing),
                "Unable to load resource. Reason: decoder exploded");
    EXPECT_THROW(manager.get<Text>("a.txt"), yiv::Exception);
    EXPECT_TRUE(manager.loadResource<Text>(dir.path() / "a.txt", loadText).has_value())
        << "a failed load leaves the id free";
}

TEST(ResourceManager, PinnedObjectsKeepTheirAddressAndDieWithTheManager)
{
    const hedtest::TempDir dir;
    std::filesystem::create_directory(dir.path() / "more");
    touch(dir.path() / "first.ogg");
    // Fifty more objects make the storage grow, which would move any object kept by value.
    for (int i = 0; i < 50; ++i)
        touch(dir.path() / "more" / (std::to_string(i) + ".ogg"));
    const yiv::ResourceLoader<Pinned> loadPinned =
        [](const std::filesystem::path& path) -> std::expected<std::unique_ptr<Pinned>, yiv::Error>
    {
        return std::make_unique<Pinned>(path.filename().string());
    };
    {
        yiv::ResourceManager manager;
        ASSERT_TRUE(manager.loadResource<Pinned>(dir.path() / "first.ogg", loadPinned).has_value());
        const Pinned* first = &manager.get<Pinned>("first.ogg");
        ASSERT_TRUE(manager.loadResourceDir<Pinned>(dir.path() / "more", loadPinned, {".ogg"}).has_value());

        // Moving the manager must keep each object at its address.
        const yiv::ResourceManager moved = std::move(manager);
        EXPECT_EQ(&moved.get<Pinned>("first.ogg"), first);
        EXPECT_EQ(moved.get<Pinned>("first.ogg").name, "first.ogg");
        // One file loaded alone plus fifty from "more" makes 51.
        EXPECT_EQ(Pinned::alive, 51);
    }
    // With the manager's scope left, every Pinned has been destroyed.
    EXPECT_EQ(Pinned::alive, 0);
}
