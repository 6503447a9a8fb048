#pragma once

#include "InkMask.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace e2e
{

// The buttons of a menu's column as a player sees them, top to bottom: each is
// framed by a top and a bottom edge of the theme's border colour (grey, or red
// under the pointer) across much of the window's width. Narrower buttons, such
// as a corner's back button, and a button held down are not among them.
std::vector<sf::IntRect> findMenuButtons(const sf::Image& picture);

// The caption of a button found by findMenuButtons, as ink on its face.
InkMask captionInk(const sf::Image& picture, const sf::IntRect& button);

// The middle of a button, where a click lands on it.
sf::Vector2i centreOf(const sf::IntRect& button);

} // namespace e2e
