#pragma once

#include "framework/AnimatedView.hpp"
#include "framework/Atlas.hpp"
#include "game/AnimationPlacement.hpp"
#include "game/Board.hpp"
#include "game/BoardAnimation.hpp"
#include "game/Card.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>

namespace sf
{
class RenderTarget;
}

namespace yiv
{
class ResourceManager;
class Window;
struct FrameTime;
} // namespace yiv

namespace gui
{
class CanvasSFML;
}

struct AppSettings;
class TouchControls;

// Draws the card game: the whole board of a run, letterboxed into the window
// through a shakeable board camera, or single cards for the gallery. Every
// picture comes from one atlas of four sprite sheets through one sprite, every
// text through one text object in the pixel font. It only reads the board, the
// settings and the touch controls.
class GameView
{
public:
    // Packs the sheets into the atlas and fits the board camera and the window
    // view to the settings' resolution; render() fits them again each frame,
    // since the window may have been opened again at another size. Throws the
    // resource manager's exception for a missing font, clip or texture, and
    // std::bad_expected_access when a sheet does not fit the atlas.
    GameView(yiv::Window& window, yiv::ResourceManager& resources, const Board& board,
             const AppSettings& settings, const TouchControls& touchControls);

    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Advances the board camera's shake.
    void update(const yiv::FrameTime& frameTime);

    // One frame of the board on the window, or on any target of the
    // settings' resolution (the benchmarks and the picture tests). The board
    // is letterboxed into the settings' resolution as it stands in that
    // frame, the one the rules map the pointer through.
    void render();
    void render(sf::RenderTarget& target);

    // A card face at `position` with `scale`, in the units of the target's
    // current view (board units on the board).
    void drawCard(yiv::Window& window, const Card& card, sf::Vector2f position, sf::Vector2f scale);
    void drawCardDetails(gui::CanvasSFML& canvas, const Card& card, sf::Vector2f position,
                         sf::Vector2f scale);
    void drawCardDetails(sf::RenderTarget& target, const Card& card, sf::Vector2f position,
                         sf::Vector2f scale);
    void drawCardBack(sf::Vector2f position, sf::Vector2f scale);

    void drawHud();
    void drawBoardCards();
    void drawAnimation(const BoardAnimation& animation);

    int getHoverBackgroundFrame() const;

    // The board camera: fitted to the live resolution from construction on,
    // and again at the start of every render().
    const yiv::AnimatedView& getBoardView() const { return boardView; }

private:
    // The picture pieces that go through the sprite; SinkT is a render
    // target or a GUI canvas.
    template <typename SinkT>
    void drawFrame(SinkT& sink, std::size_t sheet, int frame, sf::Vector2f position, sf::Vector2f scale);
    template <typename SinkT>
    void drawCardFace(SinkT& sink, const Card& card, sf::Vector2f position, sf::Vector2f scale);
    template <typename SinkT> void drawTextAt(SinkT& sink, const char* string, sf::Vector2f position);

    // The board camera's viewport and the window view, for the settings' live
    // resolution.
    void fitViews();
    void drawFloatingText(const AnimationPiece& piece);
    void drawTouchControls();

    yiv::Window& window;
    const Board& board;
    const AppSettings& settings;
    const TouchControls& touchControls;
    yiv::Atlas atlas;
    yiv::AnimatedView boardView;
    yiv::AnimatedView windowView;
    sf::Text text;
    std::size_t playBackgroundSheet = 0;
    std::size_t cardBackgroundSheet = 0;
    std::size_t iconsSheet = 0;
    std::size_t illustrationsSheet = 0;
    sf::Sprite sprite;
    // Where the frame being rendered goes; the window outside render().
    sf::RenderTarget* target;
    sf::RectangleShape boardFill;
};
