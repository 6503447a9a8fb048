/*
 * Draws the board of a run into a target each frame, and single card faces for other callers.
 * render points the shared target at the given surface, refits both views to the live resolution,
 * then draws the hover background, HUD, inventory, deck, discard pile, main card or running
 * animation, dragged card and choice overlay in board units, and finally the touch controls in
 * window pixels. Every picture passes through drawFrame and the one sprite; every string passes
 * through the one text object, whose colour, scale and character size carry over from call to
 * call, so the order of the draws decides how text looks.
 */
#include "game/GameView.hpp"

#include "framework/Clip.hpp"
#include "framework/FrameTime.hpp"
#include "framework/ResourceManager.hpp"
#include "framework/Window.hpp"
#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"
#include "game/CrispFont.hpp"
#include "gui/CanvasSFML.hpp"
#include "services/AppSettings.hpp"
#include "services/TouchControls.hpp"
#include "services/VirtualScreenSize.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>
#include <variant>

namespace
{

// Serves as the board camera's size and as the size of boardFill, so a BoardFill piece covers the
// whole board.
const sf::Vector2f boardSize = VIRTUAL_SCREEN_SIZE;
const sf::Vector2f unitScale{1.f, 1.f};
const sf::Vector2f thirds{thirdScale, thirdScale};
const sf::Color textColour{255, 241, 232, 255};
const sf::Color infectionColour{255, 0, 77, 255};
const sf::Color touchAreaColour{128, 128, 128, 128};
const sf::Color touchThumbColour{128, 128, 128, 255};
// In window pixels, since the touch controls are drawn through the window view.
constexpr float touchThumbRadius = 16.f;

constexpr const char* fontId = "pico-8.ttf";
constexpr unsigned initialCharacterSize = 30;
constexpr unsigned cardCharacterSize = 5;

// Finds the clip at the image name plus ".clip" and the texture at the image name, and returns the
// sheet's index in the atlas for later drawFrame calls; value() throws when addClip yields no
// index.
std::size_t packSheet(yiv::Atlas& atlas, const yiv::ResourceManager& resources, const std::string& image)
{
    const yiv::Clip& clip = resources.get<yiv::Clip>(image + ".clip");
    const sf::Texture& texture = resources.get<sf::Texture>(image);
    return atlas.addClip(texture, clip).value();
}

// A part of a card at `offset` in the units of an unscaled card.
sf::Vector2f cardPart(sf::Vector2f position, sf::Vector2f scale, sf::Vector2f offset)
{
    // Offsets scale with the card, e.g. position (40, 10), scale (0.5, 0.5) and offset (10, 9)
    // give (45, 14.5).
    return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

} // namespace

GameView::GameView(yiv::Window& window, yiv::ResourceManager& resources, const Board& board,
                   const AppSettings& settings, const TouchControls& touchControls)
    : window(window), board(board), settings(settings), touchControls(touchControls), atlas(1024, 1024),
      boardView({}, boardSize), windowView({}, {}),
      text("", resources.get<sf::Font>(fontId), initialCharacterSize), target(&window.renderWindow)
{
    playBackgroundSheet = packSheet(atlas, resources, "playbgr.png");
    cardBackgroundSheet = packSheet(atlas, resources, "cardbgr.png");
    iconsSheet = packSheet(atlas, resources, "wraith_decks_icons.png");
    illustrationsSheet = packSheet(atlas, resources, "wraith_decks_illustrations.png");
    // Set once all four sheets are packed; every later draw only changes the texture rect.
    sprite.setTexture(atlas.getTexture());

    // Every size this view draws text at, so that magnified card texts stay
    // sharp pixel text.
    const sf::Font& font = resources.get<sf::Font>(fontId);
    makeGlyphsCrisp(font, initialCharacterSize);
    makeGlyphsCrisp(font, cardCharacterSize);

    text.setFillColor(textColour);
    fitViews();
    // Centring the camera at half the board size puts board point (0, 0) at the top-left of the
    // viewport.
    boardView.setCenter(boardSize / 2.f);
    boardFill.setSize(boardSize);
}

void GameView::fitViews()
{
    // Fitted anew every frame: the options opened over a paused run can open
    // the window again at another size (a fullscreen flip), and the board must
    // then be drawn where the pointer and the touch buttons now map to.
    const sf::Vector2u resolution = settings.video.resolution;
    // Only the letterboxing viewport is taken, so the camera's centre, size and running shake are
    // kept.
    boardView.setViewport(fitVirtualScreen(resolution).getViewport());
    // Rebuilt to span the whole window with one unit per pixel, matching the touch controls'
    // coordinates.
    windowView = yiv::AnimatedView({0.f, 0.f, 1.f, 1.f}, sf::Vector2f(resolution));
}

void GameView::update(const yiv::FrameTime& frameTime)
{
    // Only the board camera animates; the window view is rebuilt each frame.
    boardView.update(frameTime);
}

void GameView::render()
{
    render(window.renderWindow);
}

void GameView::render(sf::RenderTarget& renderTarget)
{
    // Back to the window however the frame ends: a sheet without a frame
    // throws half-way, and the target may not outlive this call.
    struct TargetScope
    {
        sf::RenderTarget*& slot;
        sf::RenderTarget* restored;
        ~TargetScope() { slot = restored; }
    } scope{target, &window.renderWindow};
    target = &renderTarget;
    fitViews();
    target->setView(boardView.getView());
    drawFrame(*target, playBackgroundSheet, getHoverBackgroundFrame(), {0.f, 0.f}, unitScale);
    drawHud();
    drawBoardCards();
    // The touch controls are placed in window pixels, not board units.
    target->setView(windowView.getView());
    if (settings.input.showTouchControls)
        drawTouchControls();
}

void GameView::drawTouchControls()
{
    // One disc is reused, with radius, origin, position and colour reset for each draw.
    sf::CircleShape disc;
    for (const TouchControl& control : touchControls.getControls())
    {
        disc.setRadius(control.area.radius);
        disc.setOrigin(control.area.radius, control.area.radius);
        disc.setPosition(control.area.position);
        disc.setFillColor(touchAreaColour);
        target->draw(disc);
        // Only a control whose isStick is 1 gets a second, smaller disc at its thumb position over
        // the area.
        if (control.isStick == 1)
        {
            disc.setRadius(touchThumbRadius);
            disc.setOrigin(touchThumbRadius, touchThumbRadius);
            disc.setPosition(control.thumb);
            disc.setFillColor(touchThumbColour);
            target->draw(disc);
        }
    }
}

void GameView::drawHud()
{
    drawFrame(*target, iconsSheet, 0, {0.f, 1.f}, unitScale);
    drawFrame(*target, iconsSheet, 1, {54.f, 1.f}, unitScale);
    drawFrame(*target, iconsSheet, 2, {108.f, 1.f}, unitScale);

    // The heart positions depend on board.maxLives as well as on the heart's index.
    const std::int32_t hearts = visibleHearts(board);
    for (std::int32_t i = 0; i < hearts; ++i)
        drawFrame(*target, iconsSheet, 6, heartPosition(i, board.maxLives), unitScale);

    // Drawn at whatever character size the last card left in the text.
    text.setFillColor(infectionColour);
    // Drawn at twice the scale; scale and colour go back to defaults afterwards so the card text
    // drawn next is neither enlarged nor red.
    text.setString(std::to_string(infectionPercent(board.infection, board.turnLimit)));
    text.setScale(2.f, 2.f);
    text.setPosition(95.f, 160.f);
    target->draw(text);
    text.setScale(unitScale);
    text.setFillColor(textColour);
}

void GameView::drawBoardCards()
{
    for (std::size_t i = 0; i < board.inventory.size(); ++i)
    {
        // A dragged inventory card leaves its slot empty here and is drawn last, at the pointer,
        // above the other cards.
        const bool dragged = board.drag && board.drag->slot == i;
        if (board.inventory[i] && !dragged)
            drawCardFace(*target, *board.inventory[i], rowCardPosition(i, inventoryRowY), thirds);
    }

    // While a card is drawn, the deck's front card is the one in flight.
    const bool drawing = board.animation && std::holds_alternative<DrawCardAnimation>(*board.animation);
    // E.g. a deck of 1 during a DrawCardAnimation gives 1 > 1, false: no back is drawn, and only
    // the card in flight shows.
    if (board.deck.size() > (drawing ? 1u : 0u))
        drawCardBack({deckPosition.x, board.mainCardArea.position.y}, thirds);

    if (!board.discardPile.empty())
        drawCardFace(*target, board.discardPile.back(), discardPosition, thirds);

    // While an animation runs, the main card is drawn only if the placement includes it.
    if (board.animation)
        drawAnimation(*board.animation);
    else if (board.mainCard)
    {
        // The main card being dragged shrinks to half scale and follows the pointer.
        if (board.drag && board.drag->fromMainCard)
            drawCardFace(*target, *board.mainCard, board.drag->position, {0.5f, 0.5f});
        else
            drawCardFace(*target, *board.mainCard, board.mainCardArea.position, unitScale);
    }

    // The bound check skips a drag slot that no longer indexes the inventory.
    if (board.drag && board.drag->slot && *board.drag->slot < board.inventory.size())
    {
        if (const std::optional<Card>& card = board.inventory[*board.drag->slot])
            drawCardFace(*target, *card, board.drag->position, thirds);
    }

    if (board.choices)
    {
        // The overlay frame goes over the whole board before the choices row, so the choices sit
        // on top.
        drawFrame(*target, playBackgroundSheet, 14, {0.f, 0.f}, unitScale);
        for (std::size_t k = 0; k < board.choices->size(); ++k)
            drawCardFace(*target, getCardById((*board.choices)[k]), rowCardPosition(k, choiceRowY), thirds);
    }
}

void GameView::drawAnimation(const BoardAnimation& animation)
{
    const AnimationPlacement placement = placeAnimation(animation, board);
    // A shake starts only when none is running, so an animation that asks for one on every frame
    // does not restart it each time.
    if (placement.cameraShake && !boardView.isShaking())
        boardView.shake(*placement.cameraShake, 5.f, yiv::constantEasing, sf::microseconds(20000));

    // Only the first count pieces of the placement are valid.
    for (std::size_t i = 0; i < placement.count; ++i)
    {
        const AnimationPiece& piece = placement.pieces[i];
        switch (piece.kind)
        {
        case AnimationPiece::Kind::CardFace:
            drawCardFace(*target, piece.card, piece.position, piece.scale);
            break;
        case AnimationPiece::Kind::CardBack:
            drawCardBack(piece.position, piece.scale);
            break;
        case AnimationPiece::Kind::Icon:
            drawFrame(*target, iconsSheet, piece.frame, piece.position, piece.scale);
            break;
        case AnimationPiece::Kind::FloatingText:
            drawFloatingText(piece);
            break;
        case AnimationPiece::Kind::BoardFill:
            boardFill.setFillColor(piece.colour);
            target->draw(boardFill);
            break;
        }
    }
}

void GameView::drawFloatingText(const AnimationPiece& piece)
{
    // The colour stays for the rest of the frame; the HUD resets it first
    // thing in the next one.
    text.setFillColor(piece.colour);
    text.setString(piece.text);
    const sf::FloatRect bounds = text.getLocalBounds();
    // Centres the text on the piece, e.g. bounds 20 x 6 at (64, 100) place it at (54, 97).
    text.setPosition(piece.position.x - bounds.width / 2.f, piece.position.y - bounds.height / 2.f);
    target->draw(text);
}

void GameView::drawCard(yiv::Window& onWindow, const Card& card, sf::Vector2f position, sf::Vector2f scale)
{
    drawCardFace(onWindow.renderWindow, card, position, scale);
}

void GameView::drawCardDetails(gui::CanvasSFML& canvas, const Card& card, sf::Vector2f position,
                               sf::Vector2f scale)
{
    drawCardFace(canvas, card, position, scale);
}

void GameView::drawCardDetails(sf::RenderTarget& renderTarget, const Card& card, sf::Vector2f position,
                               sf::Vector2f scale)
{
    drawCardFace(renderTarget, card, position, scale);
}

void GameView::drawCardBack(sf::Vector2f position, sf::Vector2f scale)
{
    drawFrame(*target, cardBackgroundSheet, 5, position, scale);
}

int GameView::getHoverBackgroundFrame() const
{
    // The global qualifier reaches the free function that this member of the same name would
    // otherwise hide.
    return ::getHoverBackgroundFrame(board);
}

template <typename SinkT>
void GameView::drawFrame(SinkT& sink, std::size_t sheet, int frame, sf::Vector2f position, sf::Vector2f scale)
{
    sprite.setTextureRect(atlas.getClip(sheet).frame(static_cast<std::size_t>(frame)));
    sprite.setPosition(position);
    sprite.setScale(scale);
    sink.draw(sprite);
    // The sprite goes back to unit scale, since each call sets the scale of its own draw.
    sprite.setScale(unitScale);
}

template <typename SinkT> void GameView::drawTextAt(SinkT& sink, const char* string, sf::Vector2f position)
{
    // Uses whatever colour, scale and character size the text already has; drawCardFace sets the
    // last two first.
    text.setString(string);
    text.setPosition(position);
    sink.draw(text);
}

template <typename SinkT>
void GameView::drawCardFace(SinkT& sink, const Card& card, sf::Vector2f position, sf::Vector2f scale)
{
    const auto at = [&](float dx, float dy)
    {
        return cardPart(position, scale, {dx, dy});
    };

    // The text shrinks with the card, so card text keeps its place on faces of any scale.
    text.setScale(scale);
    drawFrame(sink, cardBackgroundSheet, getCardBackgroundFrame(card), position, scale);
    drawFrame(sink, illustrationsSheet, card.illustrationIndex, at(10.f, 9.f), scale);

    if (hasType(card, CardTypeFlag::Weapon))
    {
        // Ammo icons run down the left edge 7 units apart, e.g. 3 rounds at unscaled y 13, 20 and
        // 27.
        for (std::int32_t i = 0; i < card.ammo; ++i)
            drawFrame(sink, iconsSheet, 4, at(0.f, 13.f + 7.f * static_cast<float>(i)), scale);
    }
    const int powerIcon = getPowerIconFrame(card);
    // Power icons run along the bottom edge 12 units apart, starting at x 2.
    for (std::int32_t i = 0; i < card.power; ++i)
        drawFrame(sink, iconsSheet, powerIcon, at(2.f + 12.f * static_cast<float>(i), 102.f), scale);

    // The size stays at 5 after the card, which is the size the HUD number is drawn at next frame.
    text.setCharacterSize(cardCharacterSize);
    drawTextAt(sink, card.name, at(10.f, 2.f));
    for (int line = 0; line < Card::textLines; ++line)
        drawTextAt(sink, card.text[line], at(5.f, 76.f + 6.f * static_cast<float>(line)));
    text.setScale(unitScale);
}
