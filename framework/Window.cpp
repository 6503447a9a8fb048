/*
 * Wraps the render window so its title and fullscreen flag outlive a close. close hands back the
 * last size, title and mode. reopen and flipFullscreen close the window and recreate it from the
 * kept values.
 */
#include "framework/Window.hpp"

#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

namespace yiv
{

Window::Window(const WindowConfig& config)
{
    open(config.resolution, config.title, config.fullscreen);
}

Window::~Window()
{
    // Only an open window is closed, so destroying the object after an explicit close does nothing
    // more.
    if (renderWindow.isOpen())
        close();
}

void Window::open(sf::Vector2u resolution, const std::string& newTitle, bool newFullscreen)
{
    // reopen and flipFullscreen pass the member itself; the address check skips assigning the
    // string to itself.
    if (&newTitle != &title)
        title = newTitle;
    fullscreen = newFullscreen;

    // A title bar and a close button, no resize border.
    sf::Uint32 style = sf::Style::Titlebar | sf::Style::Close;
    if (fullscreen)
        style |= sf::Style::Fullscreen;
    // 32 is the bits-per-pixel argument of the SFML video mode.
    renderWindow.create(sf::VideoMode(resolution.x, resolution.y, 32), sf::String(title), style);
}

WindowConfig Window::close()
{
    WindowConfig config{renderWindow.getSize(), title, fullscreen};
    renderWindow.close();
    return config;
}

void Window::reopen(sf::Vector2u resolution)
{
    close();
    open(resolution, title, fullscreen);
}

void Window::flipFullscreen()
{
    // The current size is kept so the window comes back at the same size in the other mode.
    const sf::Vector2u size = renderWindow.getSize();
    close();
    fullscreen = !fullscreen;
    open(size, title, fullscreen);
}

bool Window::isOpen() const
{
    return renderWindow.isOpen();
}

} // namespace yiv
