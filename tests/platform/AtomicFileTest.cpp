/*
 * Checks platform file helpers inside a temporary folder. replaceFileAtomically writes to
 * temporaryPathFor(path) and then renames that file over the target, returning an error text when
 * it fails. createNewFile and renameWithoutReplacing refuse any name that already exists and
 * report std::errc::file_exists. The failure cases also check that the old content survives and
 * that no temporary file is left behind.
 */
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
    // A longer first text followed by a shorter second one shows that no bytes of the old content
    // are left after the replacement.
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
    // The error names the temporary path and says that it is a directory.
    EXPECT_NE(result.error().find(platform::temporaryPathFor(path).string()), std::string::npos)
        << result.error();
    EXPECT_NE(result.error().find("directory"), std::string::npos) << result.error();
    EXPECT_EQ(readFile(path), "old");

    // A folder in the target's place makes the rename itself fail.
    const auto folder = temp.path() / "folder";
    std::filesystem::create_directories(folder / "inside");
    // With a folder at the target the rename fails; the folder's contents stay and the temporary
    // file is removed.
    EXPECT_FALSE(platform::replaceFileAtomically(folder, "text"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(folder)));
}

TEST(ReplaceFileAtomically, LinkThatLeadsNowhereIsRefusedAndLeftAlone)
{
    const hedtest::TempDir temp;
    const auto path = temp.path() / "file.json";
    // The link points at its own name, so it resolves to nothing.
    std::filesystem::create_symlink("file.json", path);
    const auto result = platform::replaceFileAtomically(path, "text");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("symbolic links"), std::string::npos) << result.error();
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST(CreateNewFile, NeverReplacesWhatIsThere)
{
    const hedtest::TempDir temp;
    const auto path = temp.path() / "kept";
    const auto permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    ASSERT_TRUE(platform::createNewFile(path, "first", permissions));
    EXPECT_EQ(platform::createNewFile(path, "second", permissions).error(), std::errc::file_exists);
    EXPECT_EQ(readFile(path), "first");
    // The file gets exactly the permissions asked for, here owner read and write.
    EXPECT_EQ(std::filesystem::status(path).permissions(), permissions);

    std::filesystem::create_symlink("elsewhere", temp.path() / "link");
    // A link at the path counts as existing, and nothing is created at the link's target.
    EXPECT_EQ(platform::createNewFile(temp.path() / "link", "x", permissions).error(),
              std::errc::file_exists);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "elsewhere"));

    const auto moved = temp.path() / "moved";
    ASSERT_TRUE(platform::renameWithoutReplacing(path, moved));
    // The destination already exists, so the rename is refused and "moved" keeps its first
    // content.
    EXPECT_EQ(platform::renameWithoutReplacing(temp.path() / "link", moved).error(), std::errc::file_exists);
    EXPECT_EQ(readFile(moved), "first");
}

} // namespace
