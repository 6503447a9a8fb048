#pragma once

#include <SFML/Graphics/Color.hpp>

#include <string>

namespace yiv
{

class Application;

// Base of every screen on the application's stack. Only the top screen gets
// input and is drawn, unless it asks for the screens below through the two
// "below" flags.
class AppState
{
public:
    AppState(Application& app, sf::Color clearColor);
    virtual ~AppState() = default;

    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    virtual void handleInput() = 0;
    virtual void updateLogic() {}
    virtual void render() {}
    // The screen above was popped with this message and this one is top again.
    virtual void onUncovered(const std::string& message) { (void)message; }
    // Another screen is about to be put on top of this one.
    virtual void onCovered() {}

    Application& app;
    sf::Color clearColor;
    bool updateStateBelow = false;
    bool drawStateBelow = false;
    bool focused = true;
};

} // namespace yiv
