#pragma once

// A window with the program's GUI on it in the game's theme and font, and a
// Sizer at a UI scale of 1 (rows of 31 pixels, text of 12), for the tests of
// the menu builders.

#include "gui/GuiTestSupport.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/Gui.hpp"
#include "services/MenuInput.hpp"
#include "services/Sizer.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

namespace hedtest
{

class MenuBuilderFixture : public ::testing::Test
{
protected:
    MenuBuilderFixture() : window(sf::VideoMode(400, 600), "menu builder test", sf::Style::None), gui(window)
    {
        gui.setFont(guitest::testFont());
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
    sf::RenderWindow window;
    Gui gui;
};

} // namespace hedtest
