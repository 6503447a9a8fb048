#pragma once

// The shared screen test fixture for tests that step frames one at a time: a
// test pushes the screens it needs, runs frames and looks at the screen on
// top, at the last frame drawn, and at what the GUI offers as a player would
// read it.

#include "gui/Panel.hpp"
#include "gui/Texture.hpp"
#include "support/ScreenTestFixture.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hedtest
{

// A button as the player sees it in a menu: its caption and whether a check
// mark lies over it.
struct MenuButton
{
    gui::Button::Ptr button;
    bool checked = false;
};

class ScreenFixture : public ScreenTestFixture
{
protected:
    void SetUp() override
    {
        ScreenTestFixture::SetUp();
        if (IsSkipped())
            return;
        buildStack(sf::Vector2u(360, 640));
    }

    // The window, the application and the services anew, with a window of
    // `size` and the other settings from `stored`.
    void buildStack(sf::Vector2u size)
    {
        resolution = size;
        open(size, stored);
    }

    // Runs frames until `condition` holds; false when it did not within `limit`.
    bool runFramesUntil(const std::function<bool()>& condition, int limit = 600)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            app->runFrame();
        return condition();
    }

    // The picture of the last frame.
    sf::Image capture() const
    {
        const sf::Vector2u size = window->renderWindow.getSize();
        sf::Texture texture;
        texture.create(size.x, size.y);
        texture.update(window->renderWindow);
        return texture.copyToImage();
    }

    // Saves the last frame as test-output/screens/<name>.png for review.
    void savePicture(const std::string& name) const
    {
        ScreenTestFixture::savePicture(capture(), "screens/" + name + ".png");
    }

    // Every button of the GUI in the order of the widget tree, which is the
    // order on screen for a column of buttons.
    std::vector<MenuButton> menuButtons()
    {
        std::vector<MenuButton> found;
        collectButtons(gui().getRoot().getWidgets(), found);
        return found;
    }

    // A click on the middle of the button with this caption, as the window
    // would report it to the GUI.
    void clickButton(const std::string& caption) { click(findButton(caption)); }

    // A fresh press of the Back key (Escape), held through `frames` frames.
    // A frame with the key up comes first: a press counts only after the
    // screen has seen the key released.
    void holdBack(int frames)
    {
        devices.keys.clear();
        runFrames(1);
        devices.keys = {sf::Keyboard::Escape};
        runFrames(frames);
        devices.keys.clear();
    }

    std::filesystem::path configHome() const { return folder.path() / "config"; }

    sf::Vector2u resolution;
    AppSettings_StorageModel stored;

private:
    void collectButtons(const std::vector<gui::Widget::Ptr>& widgets, std::vector<MenuButton>& found)
    {
        const gui::Texture& checkmark = container().resourceManager.get<gui::Texture>("checkmark.png");
        for (const gui::Widget::Ptr& widget : widgets)
        {
            if (auto button = std::dynamic_pointer_cast<gui::Button>(widget))
            {
                found.push_back({button, false});
                continue;
            }
            if (auto panel = std::dynamic_pointer_cast<gui::Panel>(widget);
                panel && !found.empty() && panel->getRenderer()->getTextureBackground() == checkmark &&
                panel->getParent() == found.back().button->getParent())
                found.back().checked = true;
            if (auto inner = std::dynamic_pointer_cast<gui::Container>(widget))
                collectButtons(inner->getWidgets(), found);
        }
    }
};

} // namespace hedtest
