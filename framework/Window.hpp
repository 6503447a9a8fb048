#pragma once

#include "framework/WindowConfig.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

namespace yiv
{

// The program's one render window, with the title and mode it was opened with,
// so it can be reopened at another size or in the other mode. It cannot be
// resized by the user.
class Window
{
public:
    explicit Window(const WindowConfig& config);
    virtual ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void open(sf::Vector2u resolution, const std::string& title, bool fullscreen);
    WindowConfig close();
    void reopen(sf::Vector2u resolution);
    void flipFullscreen();
    virtual bool isOpen() const;

    // Used directly for events, drawing, views and the mouse cursor.
    sf::RenderWindow renderWindow;

private:
    bool fullscreen = false;
    std::string title;
};

} // namespace yiv
