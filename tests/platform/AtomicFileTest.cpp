#include "platform/AtomicFile.hpp"

#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace
{

using hedtest::readFile;

TEST(ReplaceFileAtomically, CreatesAndReplacesWithoutLeavingTheTemporaryFile)
{
    const hedtest::TempDir temp;
    const auto path = temp.path() / "file.json";
    ASSERT_TRUE(platform::replaceFileAtomically(path, "first, and longer"));
    ASSERT_TRUE(platform::replaceFileAtomically(path, "second"));
    EXPECT_EQ(readFile(path), "second");
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(path)));
}

TEST(ReplaceFileAtomically, FailureNamesTheReasonAndKeepsTheOldFile)
{
    const hedtest::TempDir temp;
    const auto path = temp.path() / "file.json";
    ASSERT_TRUE(platform::replaceFileAtomically(path, "old"));

    // A folder in the temporary file's place stops the write before the rename.
    std::filesystem::create_directory(platform::temporaryPathFor(path));
    const auto result = platform::replaceFileAtomically(path, "new");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find(platform::temporaryPathFor(path).string()), std::string::npos)
        << result.error();
    EXPECT_NE(result.error().find("directory"), std::string::npos) << result.error();
    EXPECT_EQ(readFile(path), "old");

    // A folder in the target's place makes the rename itself fail.
    const auto folder = temp.path() / "folder";
    std::filesystem::create_directories(folder / "inside");
    EXPECT_FALSE(platform::replaceFileAtomically(folder, "text"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(folder)));
}

} // namespace
