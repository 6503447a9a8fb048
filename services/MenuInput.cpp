/*
 * Gives the menu screens their shared input step. handleMenuInput moves the cursor, drains the
 * window's events through handleMenuEvent, and then acts on Confirm or Back. handleMenuEvent sends
 * the window's own events to handleWindowStateEvent and all other events to the GUI.
 */
#include "services/MenuInput.hpp"

#include "framework/Application.hpp"
#include "services/DependencyContainer.hpp"

void handleMenuInput(yiv::Application& app, DependencyContainer& container, const InputSettings& input,
                     bool disableBack)
{
    container.cursor.update(app.time, input.cursorSpeed);

    sf::Event event;
    // The queue is emptied completely each frame, so no event waits for the next one.
    while (app.window.renderWindow.pollEvent(event))
    {
        handleMenuEvent(app, container, event);
    }

    if (container.inputController.isConfirmPressed())
    {
        clickAt(container.gui, container.cursor.getPosition());
    }
    else if (!disableBack && container.inputController.isBackPressed())
    {
        app.requestPop("");
    }
}

bool handleWindowStateEvent(yiv::Application& app, DependencyContainer& container, const sf::Event& event)
{
    switch (event.type)
    {
    case sf::Event::Closed:
        app.requestExit();
        return true;
    case sf::Event::LostFocus:
        container.musicPlayer.pause();
        return true;
    case sf::Event::GainedFocus:
        container.musicPlayer.resume();
        return true;
    default:
        return false;
    }
}

void handleMenuEvent(yiv::Application& app, DependencyContainer& container, const sf::Event& event)
{
    if (!handleWindowStateEvent(app, container, event))
        container.gui.handleEvent(event);
}

void clickAt(Gui& gui, sf::Vector2f position)
{
    // The event is zero-initialised so that fields other than the button and position hold no
    // garbage. The same event is then sent twice, with only its type changed between the press and
    // the release.
    sf::Event event{};
    event.mouseButton.button = sf::Mouse::Left;
    event.mouseButton.x = static_cast<int>(position.x);
    event.mouseButton.y = static_cast<int>(position.y);
    event.type = sf::Event::MouseButtonPressed;
    gui.handleEvent(event);
    event.type = sf::Event::MouseButtonReleased;
    gui.handleEvent(event);
}
