#pragma once

// The input step of every menu screen.

#include <SFML/Window/Event.hpp>

namespace yiv
{
class Application;
}

class DependencyContainer;
class Gui;
struct InputSettings;

// Moves the software cursor, handles the window's pending events
// (handleMenuEvent), then turns Confirm into a left click at the cursor or,
// failing that and unless `disableBack`, Back into a pop of the screen with
// the empty message. Back is not even asked in a frame in which Confirm fired.
// Widget callbacks run inside this call and may rebuild the GUI.
void handleMenuInput(yiv::Application& app, DependencyContainer& container, const InputSettings& input,
                     bool disableBack);

// What every screen does with a window event about the window itself:
// closing it requests the program's exit, losing and regaining the focus
// pause and resume the music. False for any other event, which is the
// screen's own.
bool handleWindowStateEvent(yiv::Application& app, DependencyContainer& container, const sf::Event& event);

// One window event of a menu: the window's own events as above, and
// everything else goes to the GUI.
void handleMenuEvent(yiv::Application& app, DependencyContainer& container, const sf::Event& event);

// A press and release of the left button at `position`, each coordinate
// truncated toward zero, as a real click there would be.
void clickAt(Gui& gui, sf::Vector2f position);
