/*
 * Builds `DependencyContainer` over a real window and the generated asset tree at `HED_ASSET_DIR`.
 * It checks how stored settings reach each service, how live settings keep driving them, and which
 * asset failures stop construction. `treeWithout` rebuilds the tree as symlinks in the test's
 * temporary folder, leaving one file out or adding a broken one, so the shared tree is never
 * changed.
 */
#include "services/DependencyContainer.hpp"

#include "framework/Exception.hpp"
#include "framework/Window.hpp"
#include "gui/Texture.hpp"
#include "gui/Theme.hpp"
#include "support/TempDir.hpp"

#include <SFML/Graphics/Font.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Set by the build as a compile definition.
const fs::path assetRoot = HED_ASSET_DIR;

class DependencyContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An `ASSERT` in `SetUp` aborts the test at once when the tree was not generated, instead
        // of failing later with confusing resource errors.
        ASSERT_TRUE(fs::exists(assetRoot / "graphics" / "cursor.png"))
            << "no generated asset tree in " << assetRoot;
        // The stored resolution matches the window opened on the next line.
        stored.video.resolution = {640, 480};
        window = std::make_unique<yiv::Window>(yiv::WindowConfig{{640, 480}, "container test", false});
    }

    // The generated tree, linked file by file into a folder of the test's own
    // except for `leftOut`, with `extra` written into "graphics".
    fs::path treeWithout(const std::string& leftOut, const std::string& extra = "")
    {
        for (const fs::directory_entry& folder : fs::directory_iterator(assetRoot))
        {
            const fs::path copy = temp.path() / folder.path().filename();
            fs::create_directories(copy);
            // Each top-level folder becomes a real folder in the temp directory, and its entries
            // are linked one by one. The file left out is matched by filename in every folder, and
            // an empty name leaves nothing out.
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
                if (file.path().filename() != leftOut)
                    fs::create_symlink(file.path(), copy / file.path().filename());
        }
        // The broken file goes into the real `graphics` folder made above, not through a link, so
        // the source tree is untouched.
        if (!extra.empty())
            std::ofstream(temp.path() / "graphics" / extra) << "not a picture";
        return temp.path();
    }

    AppSettings_StorageModel stored;
    std::unique_ptr<yiv::Window> window;
    hedtest::TempDir temp;
};

TEST_F(DependencyContainerTest, WiresEveryServiceFromTheStoredSettings)
{
    stored.audio.soundVolume = 30.f;
    stored.audio.musicVolume = 0.f;
    stored.audio.language = Language::Czech;
    stored.video.uiScale = 2.f;
    // Smoothing is switched on before construction so the test can see that the container switches
    // it off only after loading the GUI pictures.
    gui::Texture::setDefaultSmooth(true);

    const DependencyContainer container(*window, assetRoot, stored);

    // The stored volumes reach both players while the container is built.
    EXPECT_FLOAT_EQ(container.sound.getVolume(), 30.f);
    EXPECT_FLOAT_EQ(container.musicPlayer.getVolume(), 0.f);
    EXPECT_EQ(container.strings.language, Language::Czech);
    EXPECT_EQ(container.inputController.touchControls, &container.touchControls);
    EXPECT_EQ(container.cursor.getPosition(), sf::Vector2f());
    // The stored `uiScale` of 2 gives a row height of 62. The next test shows 15 at a scale of
    // 0.5.
    EXPECT_EQ(container.sizer.getRowHeight(), 62u);
    EXPECT_EQ(container.gui.getRoot().getWindow(), &window->renderWindow);
    EXPECT_TRUE(container.gui.getRoot().getFont());
    EXPECT_EQ(gui::Theme::getDefault(), container.resourceManager.get<gui::Theme::Ptr>("Pico8.txt"));
    // The tree's GUI pictures were made before smoothing was switched off and
    // keep it; pictures made from now on are drawn unfiltered.
    EXPECT_FALSE(gui::Texture::getDefaultSmooth());
    EXPECT_TRUE(container.resourceManager.get<gui::Texture>("checkmark.png").isSmooth());
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    gui::Texture later;
    later.loadFromPixelData({1, 1}, pixel);
    EXPECT_FALSE(later.isSmooth());
    // The text font and the GUI font are both loaded from the same file.
    EXPECT_NO_THROW(container.resourceManager.get<sf::Font>("pico-8.ttf"));
}

TEST_F(DependencyContainerTest, LiveSettingsKeepDrivingThePlayersAndTheSizer)
{
    DependencyContainer container(*window, assetRoot, stored);
    // The value is set and `onChange` is called by hand, as the options screen would, to check
    // that the players are bound to these callbacks.
    container.settings.soundVolume.value = 70.f;
    container.settings.soundVolume.onChange(70.f);
    container.settings.musicVolume.value = 20.f;
    container.settings.musicVolume.onChange(20.f);
    EXPECT_FLOAT_EQ(container.sound.getVolume(), 70.f);
    EXPECT_FLOAT_EQ(container.musicPlayer.getVolume(), 20.f);

    // No callback is fired here, yet the row height follows at once. The sizer reads the live
    // video settings each time it is asked.
    container.settings.video.uiScale = 0.5f;
    EXPECT_EQ(container.sizer.getRowHeight(), 15u);
}

TEST_F(DependencyContainerTest, MissingOrBrokenAssetsStopTheConstruction)
{
    // Each required file is left out in turn. The error must name that file's resource id.
    for (const char* required : {"cursor.png", "pico-8-fixed-line-spacing.ttf", "Pico8.txt"})
    {
        SCOPED_TRACE(required);
        const fs::path root = treeWithout(required);
        try
        {
            DependencyContainer container(*window, root, stored);
            ADD_FAILURE() << "built without " << required;
        }
        catch (const yiv::Exception& exception)
        {
            EXPECT_NE(std::string(exception.what())
                          .find("Resource with id '" + std::string(required) + "' is not loaded."),
                      std::string::npos)
                << exception.what();
        }
        // Clearing and recreating the temp folder lets the next case link again; `create_symlink`
        // would fail on links left from this case.
        fs::remove_all(root);
        fs::create_directories(root);
    }

    // An empty `leftOut` keeps every file, and the extra `broken.png` has picture contents no
    // decoder accepts. It surfaces as a `runtime_error`, not a missing-resource `yiv::Exception`.
    const fs::path broken = treeWithout("", "broken.png");
    try
    {
        DependencyContainer container(*window, broken, stored);
        ADD_FAILURE() << "built with a broken picture";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("Could not load texture"), std::string::npos)
            << error.what();
    }
}

} // namespace
