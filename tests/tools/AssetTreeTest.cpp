#include "support/AssetNames.hpp"
#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{

const fs::path assetRoot = HED_ASSET_DIR;

std::set<std::string> listFolder(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace

// The loader takes every file of a matching extension, so a file too many can
// stop the start-up just as a missing one can.
TEST(AssetTree, HoldsExactlyTheNamedFiles)
{
    std::set<std::string> graphics(hedtest::pictureNames.begin(), hedtest::pictureNames.end());
    graphics.insert(hedtest::clipNames.begin(), hedtest::clipNames.end());
    const std::set<std::string> guiGraphics(hedtest::guiPictureNames.begin(), hedtest::guiPictureNames.end());
    const std::set<std::string> sounds(hedtest::soundEffectNames.begin(), hedtest::soundEffectNames.end());
    EXPECT_EQ(listFolder(assetRoot / "fonts"),
              (std::set<std::string>{"pico-8.ttf", "pico-8-fixed-line-spacing.ttf"}));
    EXPECT_EQ(listFolder(assetRoot / "graphics"), graphics);
    EXPECT_EQ(listFolder(assetRoot / "graphics-tgui"), guiGraphics);
    EXPECT_EQ(listFolder(assetRoot / "sounds"), sounds);

    // The theme is a source file of the widget layer, copied as it stands.
    std::set<std::string> themes;
    if (fs::exists(fs::path(HED_STATIC_ASSET_DIR) / "ui-themes"))
    {
        themes = listFolder(fs::path(HED_STATIC_ASSET_DIR) / "ui-themes");
    }
    EXPECT_EQ(listFolder(assetRoot / "ui-themes"), themes);

    // Music: the tracks and the one playlist; no other ".json" may sit there.
    for (const auto& name : listFolder(assetRoot / "music"))
    {
        const auto extension = fs::path(name).extension();
        EXPECT_TRUE(extension == ".ogg" || name == "playlist.json") << name;
    }
}

TEST(AssetTree, StaysUnderTwentyMebibytes)
{
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assetRoot))
    {
        if (entry.is_regular_file())
        {
            total += entry.file_size();
        }
    }
    EXPECT_LT(total, 20u * 1024u * 1024u);
}

// Every run must give the same bytes, or every build would change the tree.
TEST(AssetTree, GeneratesTheSameBytesEveryRun)
{
    hedtest::TempDir dir;
    const std::string command = std::string("\"") + HED_ASSET_GENERATOR + "\" \"" +
                                (dir.path() / "assets").string() + "\" \"" + HED_STATIC_ASSET_DIR + "\" \"" +
                                (dir.path() / "preview.png").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assetRoot))
    {
        if (!entry.is_regular_file())
        {
            continue;
        }
        const auto relative = fs::relative(entry.path(), assetRoot);
        const auto again = dir.path() / "assets" / relative;
        ASSERT_TRUE(fs::exists(again)) << relative;
        EXPECT_TRUE(hedtest::readFile(entry.path()) == hedtest::readFile(again))
            << relative << " differs between runs";
        ++compared;
    }
    EXPECT_GT(compared, 0u);
}
