#pragma once

// Shared pieces of the widget tests: a font, the game's theme, a window with
// a GUI on it, and synthetic mouse events.

#include "gui/Font.hpp"
#include "gui/Gui.hpp"
#include "gui/Theme.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace guitest
{

// The game's menu font when the asset tree has been generated; a system
// font otherwise, so the tests do not depend on the asset build.
inline gui::Font testFont()
{
    const std::filesystem::path fonts = std::filesystem::path(HED_ASSET_DIR) / "fonts";
    for (const char* name : {"pico-8-fixed-line-spacing.ttf", "pico-8.ttf"})
    {
        if (std::filesystem::exists(fonts / name))
        {
            return gui::Font((fonts / name).string());
        }
    }
    return gui::Font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

inline std::filesystem::path pico8ThemePath()
{
    return std::filesystem::path(HED_SOURCE_DIR) / "tools" / "static" / "ui-themes" / "Pico8.txt";
}

// Restores the built-in default theme after a test that changed it.
struct ScopedDefaultTheme
{
    explicit ScopedDefaultTheme(gui::Theme::Ptr theme) { gui::Theme::setDefault(std::move(theme)); }
    ~ScopedDefaultTheme() { gui::Theme::setDefault(nullptr); }
};

inline sf::Event mouseButton(sf::Event::EventType type, int x, int y)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = sf::Mouse::Left;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}

// What the window shows now, before it is displayed.
inline sf::Image captureWindow(sf::RenderWindow& window)
{
    sf::Texture capture;
    if (!capture.create(window.getSize().x, window.getSize().y))
    {
        throw std::runtime_error("cannot capture the window");
    }
    capture.update(window);
    return capture.copyToImage();
}

// The window's picture with the GUI drawn over black.
inline sf::Image drawGui(sf::RenderWindow& window, gui::Gui& gui)
{
    window.clear(sf::Color::Black);
    gui.draw();
    const sf::Image picture = captureWindow(window);
    window.display();
    return picture;
}

// How many pixels of `area` (clipped to the image) have exactly `color`.
inline int countPixels(const sf::Image& image, const sf::FloatRect& area, sf::Color color)
{
    const auto clip = [](float value, unsigned size)
    {
        return static_cast<unsigned>(std::clamp(value, 0.f, static_cast<float>(size)));
    };
    const sf::Vector2u size = image.getSize();
    int found = 0;
    for (unsigned y = clip(area.top, size.y); y < clip(area.top + area.height, size.y); ++y)
        for (unsigned x = clip(area.left, size.x); x < clip(area.left + area.width, size.x); ++x)
            found += image.getPixel(x, y) == color;
    return found;
}

// A small window with a GUI attached; needs a display (the tests run under Xvfb).
class WindowFixture : public ::testing::Test
{
protected:
    WindowFixture() : window(sf::VideoMode(400, 300), "gui test", sf::Style::None), gui(window)
    {
        gui.setFont(testFont());
    }

    void press(int x, int y) { gui.handleEvent(mouseButton(sf::Event::MouseButtonPressed, x, y)); }
    void release(int x, int y) { gui.handleEvent(mouseButton(sf::Event::MouseButtonReleased, x, y)); }
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    void move(int x, int y)
    {
        sf::Event event{};
        event.type = sf::Event::MouseMoved;
        event.mouseMove.x = x;
        event.mouseMove.y = y;
        gui.handleEvent(event);
    }
    void wheel(float delta, int x, int y)
    {
        sf::Event event{};
        event.type = sf::Event::MouseWheelScrolled;
        event.mouseWheelScroll.wheel = sf::Mouse::VerticalWheel;
        event.mouseWheelScroll.delta = delta;
        event.mouseWheelScroll.x = x;
        event.mouseWheelScroll.y = y;
        gui.handleEvent(event);
    }

    sf::RenderWindow window;
    gui::Gui gui;
};

} // namespace guitest
