#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The loader takes every file of a matching extension, so a file too many can
// stop the start-up just as a missing one can.
TEST(AssetTree, HoldsExactlyTheNamedFiles)
{
    const std::set<std::string> graphics{"cursor.png",
                                         "menubgr.png",
                                         "wraithdecks_logo.png",
                                         "playbgr.png",
                                         "playbgr.png.clip",
                                         "cardbgr.png",
                                         "cardbgr.png.clip",
                                         "wraith_decks_icons.png",
                                         "wraith_decks_icons.png.clip",
                                         "wraith_decks_illustrations.png",
                                         "wraith_decks_illustrations.png.clip"};
    const std::set<std::string> guiGraphics{"checkmark.png", "skip.png",   "take.png",    "attack.png",
                                            "combine.png",   "heal.png",   "discard.png", "diamonds.png",
                                            "ammo.png",      "vaccine.png"};
    const std::set<std::string> sounds{"GUN01.wav",
                                       "wraith_decks_silenced_pistol.wav",
                                       "SHOT01.wav",
                                       "crossbow.wav",
                                       "rocket_explosion.wav",
                                       "wraith_decks_launcher.wav",
                                       "shotgun_reload.wav",
                                       "crafting.wav",
                                       "heal.wav",
                                       "buzzer.wav",
                                       "error.wav",
                                       "KEY_DOOR.wav",
                                       "crate.wav",
                                       "wraithdecks_zombie_growl.wav",
                                       "wraithdecks_zombie_growl2.wav",
                                       "HU_SMASH.wav",
                                       "wraithdecks_dog.wav",
                                       "TY_SLICE.wav",
                                       "wraithdeck_draw.wav",
                                       "wraithdeck_skip.wav",
                                       "wraithdecks_paper_crumple.wav"};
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
        EXPECT_TRUE(readAll(entry.path()) == readAll(again)) << relative << " differs between runs";
        ++compared;
    }
    EXPECT_GT(compared, 0u);
}
