#pragma once

// A window with the program's GUI on it in the game's theme and font, a Sizer
// at a UI scale of 1 (rows of 31 pixels, text of 12), the English texts and a
// resource manager holding a green "checkmark.png", for the tests of the menu
// builders.

#include "AssetTreeFixture.hpp"
#include "framework/ResourceManager.hpp"
#include "gui/GuiTestSupport.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/Gui.hpp"
#include "services/GuiResourceLoaders.hpp"
#include "services/MenuInput.hpp"
#include "services/Sizer.hpp"
#include "services/TranslationTable.hpp"
#include "support/TempDir.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

namespace hedtest
{

class MenuBuilderFixture : public ::testing::Test
{
protected:
    static inline const sf::Color checkmarkColor{0, 228, 54};

    MenuBuilderFixture() : window(sf::VideoMode(400, 600), "menu builder test", sf::Style::None), gui(window)
    {
        gui.setFont(guitest::testFont());
        const std::filesystem::path checkmark = folder.path() / "checkmark.png";
        writeImage(checkmark, 8, 8, checkmarkColor);
        if (!resources.loadResource<gui::Texture>(checkmark, loadGuiTextureFromFile))
            throw std::runtime_error("cannot load the test check mark");
    }

    // A left click in the middle of the widget.
    void clickOn(const gui::Widget& widget)
    {
        const sf::FloatRect rect = widget.getAbsoluteRect();
        clickAt(gui, {rect.left + rect.width / 2, rect.top + rect.height / 2});
    }

    guitest::ScopedDefaultTheme theme{gui::Theme::create(guitest::pico8ThemePath().string())};
    VideoSettings video;
    Sizer sizer{&video};
    TranslationTable strings{Language::English};
    TempDir folder;
    yiv::ResourceManager resources;
    sf::RenderWindow window;
    Gui gui;
};

} // namespace hedtest
