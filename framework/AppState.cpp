/*
 * Binds each screen to its application and the colour it clears with.
 */
#include "framework/AppState.hpp"

namespace yiv
{

AppState::AppState(Application& app, sf::Color clearColor) : app(app), clearColor(clearColor)
{
}

} // namespace yiv
