#pragma once

#include "InkMask.hpp"
#include "framework/Window.hpp"
#include "game/Board.hpp"
#include "game/Card.hpp"
#include "game/GameView.hpp"
#include "services/DependencyContainer.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Vector2.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace e2e
{

// The game's own drawing code run inside the test over the generated asset
// tree, on a window of the test's display (never the program's): what the
// program should show, to hold against what it does show.
class ReferenceDrawing
{
public:
    // Draws as the program does in a window of `resolution` pixels with
    // otherwise default settings. Throws std::runtime_error without a display.
    explicit ReferenceDrawing(sf::Vector2u resolution);

    // `text` as a menu button writes its caption: the GUI's font at the
    // menus' text size.
    InkMask captionInk(const std::string& text);

    // What the program's window shows within `area` (window pixels) when the
    // board's view draws `card` at `position` with `scale` (board units): the
    // face over black, drawn there alone.
    sf::Image cardFace(const Card& card, sf::Vector2f position, sf::Vector2f scale, const sf::IntRect& area);

private:
    yiv::Window window;
    DependencyContainer container;
    // An empty board: the view draws single cards here, never the board.
    Board board;
    GameView view;
    // One for each size of area asked for: a picture is read back whole, and
    // a window's worth per card takes tens of milliseconds on a software
    // renderer.
    std::map<std::pair<int, int>, std::unique_ptr<sf::RenderTexture>> areaTargets;
};

} // namespace e2e
