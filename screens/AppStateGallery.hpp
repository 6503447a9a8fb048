#pragma once

#include "framework/AppState.hpp"
#include "game/Board.hpp"
#include "game/Card.hpp"
#include "game/GameView.hpp"
#include "gui/CanvasSFML.hpp"
#include "screens/ScreenLayout.hpp"

namespace yiv
{
class Application;
}

class DependencyContainer;

// The card gallery: every playable card at full size, one per page of a
// carousel, drawn by the board's own GameView into a canvas that letterboxes
// one card. It owns its board and view, so a run below it stays untouched.
class AppStateGallery : public yiv::AppState
{
public:
    AppStateGallery(yiv::Application& app, DependencyContainer& container);

    // The menu input step; Back pops the gallery.
    void handleInput() override;
    // The card, then the GUI, then the cursor.
    void render() override;

private:
    void buildLayout();
    // Fits one card, aspect kept and centred, into the canvas's current size.
    void updateCanvasView();

    DependencyContainer& container;
    // Never drawn: the view needs a board to be built on.
    Board board;
    GameView view;
    gui::CanvasSFML::Ptr canvas;
    Card currentCard;
    ScreenLayout guiLayout;
};
