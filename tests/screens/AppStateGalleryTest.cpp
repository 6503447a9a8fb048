#include "screens/AppStateGallery.hpp"

#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"
#include "gui/Button.hpp"
#include "gui/CanvasSFML.hpp"
#include "gui/Label.hpp"
#include "support/ScreenTestFixture.hpp"
#include "support/ScriptedBoard.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace
{

const sf::Color textColour(255, 241, 232);
const sf::Color menuGround(17, 29, 53);

bool samePixels(const sf::Image& left, const sf::Image& right)
{
    const sf::Vector2u size = left.getSize();
    return size == right.getSize() &&
           std::memcmp(left.getPixelsPtr(), right.getPixelsPtr(), std::size_t{4} * size.x * size.y) == 0;
}

class GalleryTest : public hedtest::ScreenTestFixture
{
protected:
    void SetUp() override
    {
        ScreenTestFixture::SetUp();
        if (!HasFatalFailure())
            open({480, 640});
    }

    gui::CanvasSFML::Ptr canvas()
    {
        auto found = findWidget<gui::CanvasSFML>();
        if (!found)
            throw std::runtime_error("the gallery shows no canvas");
        return found;
    }

    // What the canvas holds after the screen drew one frame.
    sf::Image drawnCard(AppStateGallery& gallery)
    {
        capture(gallery);
        sf::RenderTexture* texture = canvas()->getRenderTexture();
        if (texture == nullptr)
            throw std::runtime_error("the gallery's canvas has no area");
        return texture->getTexture().copyToImage();
    }

    // The card alone on a cleared target of `size`, as the board's view draws it.
    sf::Image cardAlone(CardId id, sf::Vector2u size)
    {
        if (!referenceView)
            referenceView = std::make_unique<GameView>(*window, container().resourceManager, referenceBoard,
                                                       container().settings, container().touchControls);
        sf::RenderTexture target;
        if (!target.create(size.x, size.y))
            throw std::runtime_error("cannot make the reference target");
        target.setView(createLetterboxedView(sf::Vector2f(size), CARD_SIZE).getView());
        target.clear(sf::Color::Transparent);
        referenceView->drawCardDetails(target, getCardById(id), {0.f, 0.f}, {1.f, 1.f});
        target.display();
        return target.getTexture().copyToImage();
    }

    // The readout, and the card alone in the canvas over `frames` frames.
    void expectPage(AppStateGallery& gallery, const std::string& readout, CardId card, int frames = 3)
    {
        SCOPED_TRACE(readout);
        EXPECT_EQ(pageReadout(), readout);
        for (int frame = 0; frame < frames; ++frame)
        {
            const sf::Image drawn = drawnCard(gallery);
            EXPECT_TRUE(samePixels(drawn, cardAlone(card, drawn.getSize()))) << "frame " << frame;
        }
    }

    void page(const std::string& arrow, int times)
    {
        const gui::Button::Ptr target = findButton(arrow);
        for (int i = 0; i < times; ++i)
            click(target);
    }

    const Board referenceBoard;
    std::unique_ptr<GameView> referenceView;
};

TEST_F(GalleryTest, OpensOnThePistolAndPagesWrapAtBothEnds)
{
    AppStateGallery gallery(*app, container());
    expectPage(gallery, "1 / 35", CardId::Pistol);
    page("<", 1);
    expectPage(gallery, "35 / 35", CardId::Crate);
    page(">", 1);
    expectPage(gallery, "1 / 35", CardId::Pistol);
}

TEST_F(GalleryTest, EveryCardDrawnOverThePreviousOneShowsNothingOfIt)
{
    AppStateGallery gallery(*app, container());
    for (int id = 1; id <= 35; ++id)
    {
        expectPage(gallery, std::to_string(id) + " / 35", static_cast<CardId>(id), 1);
        page(">", 1);
    }
}

TEST_F(GalleryTest, PageTwentyNineShowsTheWeaponBoxWithItsThreeTextLines)
{
    AppStateGallery gallery(*app, container());
    page(">", 28);
    expectPage(gallery, "29 / 35", CardId::WeaponBox);

    const Card box = getCardById(CardId::WeaponBox);
    ASSERT_NE(box.text[2][0], '\0');
    ASSERT_EQ(box.text[3][0], '\0');
    // Text-coloured pixels in the band of each of the three lines, none in
    // the fourth; the card fills the canvas's height.
    const sf::Image drawn = drawnCard(gallery);
    const float unit = static_cast<float>(drawn.getSize().y) / CARD_SIZE.y;
    const float left = (static_cast<float>(drawn.getSize().x) - CARD_SIZE.x * unit) / 2.f;
    const auto textPixels = [&](int line)
    {
        const sf::FloatRect band(left + 5.f * unit, (76.f + 6.f * static_cast<float>(line)) * unit,
                                 65.f * unit, 5.f * unit);
        return guitest::countPixels(drawn, band, textColour);
    };
    for (int line = 0; line < 3; ++line)
        EXPECT_GT(textPixels(line), 0) << "line " << line;
    EXPECT_EQ(textPixels(3), 0);
}

TEST_F(GalleryTest, TheCardIsLetterboxedIntoCanvasesOfEitherShape)
{
    struct Case
    {
        sf::Vector2u window;
        bool bandsLeftAndRight;
    };
    // A wide window gives a canvas wider than a card, a narrow tall one a
    // canvas taller than a card.
    for (const Case& c : {Case{{640, 480}, true}, Case{{300, 900}, false}})
    {
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y);
        open(c.window);
        AppStateGallery gallery(*app, container());
        const sf::Image drawn = drawnCard(gallery);
        const sf::Vector2u size = drawn.getSize();
        const float ratio = static_cast<float>(size.x) / static_cast<float>(size.y);
        ASSERT_EQ(ratio > CARD_SIZE.x / CARD_SIZE.y, c.bandsLeftAndRight);

        // Scan across the bands from the middle of the other side: clear
        // pixels up to the card, whose edge lies where its proportion puts it.
        const auto opaque = [&](unsigned along, bool across)
        {
            return (across ? drawn.getPixel(along, size.y / 2) : drawn.getPixel(size.x / 2, along)).a != 0;
        };
        const bool across = c.bandsLeftAndRight;
        const unsigned length = across ? size.x : size.y;
        const float cardLength = across ? static_cast<float>(size.y) * CARD_SIZE.x / CARD_SIZE.y
                                        : static_cast<float>(size.x) * CARD_SIZE.y / CARD_SIZE.x;
        const float band = (static_cast<float>(length) - cardLength) / 2.f;
        ASSERT_GT(band, 10.f);
        unsigned first = 0;
        while (first < length && !opaque(first, across))
            ++first;
        unsigned last = length - 1;
        while (last > 0 && !opaque(last, across))
            --last;
        EXPECT_NEAR(first, band, 1.5f);
        EXPECT_NEAR(length - 1 - last, band, 1.5f);
        // The card spans the whole of the other side.
        EXPECT_NE((across ? drawn.getPixel(size.x / 2, 0) : drawn.getPixel(0, size.y / 2)).a, 0);
        EXPECT_NE(
            (across ? drawn.getPixel(size.x / 2, size.y - 1) : drawn.getPixel(size.x - 1, size.y / 2)).a, 0);
    }
}

// A run's screen in miniature: its own board, drawn by its own view every
// frame. On its third frame it opens the gallery and lets `useGallery` work
// it; once uncovered it draws one more frame and ends the run. (A view's
// very first frame differs: its text has not yet been set to the card size.)
class RunStandIn : public yiv::AppState
{
public:
    RunStandIn(yiv::Application& app, DependencyContainer& container, Board& board,
               std::function<void()> useGallery, std::optional<std::string>& uncoveredWith,
               std::vector<sf::Image>& pictures)
        : AppState(app, sf::Color::Black), container(container), board(board),
          view(app.window, container.resourceManager, board, container.settings, container.touchControls),
          useGallery(std::move(useGallery)), uncoveredWith(uncoveredWith), pictures(pictures)
    {
    }
    void handleInput() override
    {
        if (++frames == 3)
        {
            app.pushState<AppStateGallery>(container);
            useGallery();
        }
        if (uncoveredWith)
            app.requestExit();
    }
    void render() override
    {
        view.render();
        pictures.push_back(guitest::captureWindow(app.window.renderWindow));
    }
    void onUncovered(const std::string& message) override { uncoveredWith = message; }

    DependencyContainer& container;
    Board& board;
    GameView view;
    std::function<void()> useGallery;
    std::optional<std::string>& uncoveredWith;
    std::vector<sf::Image>& pictures;
    int frames = 0;
};

TEST_F(GalleryTest, OpenedAboveARunItLeavesTheRunAsItWas)
{
    using hedtest::FixedRecipe;
    Board board(std::make_unique<FixedRecipe>(
        std::vector<CardId>{CardId::Zombie, CardId::GreenHerb, CardId::Shotgun, CardId::Licker}));
    board.mainCard = getCardById(CardId::Crate);
    board.inventory[1] = getCardById(CardId::RedHerb);
    board.discardPile.push_back(getCardById(CardId::Ammo));
    board.lives = 3;
    board.infection = 7;
    DrawCardAnimation drawing;
    drawing.timer.elapsed = 200000;
    drawing.timer.progress = 0.4f;
    board.animation = drawing;

    const std::list<Card> deck = board.deck;
    const std::list<Card> discardPile = board.discardPile;
    const auto inventory = board.inventory;
    const std::optional<Card> mainCard = board.mainCard;
    const std::optional<BoardAnimation> animation = board.animation;
    const GameStatistics statistics = board.statistics;

    std::optional<std::string> uncoveredWith;
    std::vector<sf::Image> pictures;
    app->pushState<RunStandIn>(
        container(), board,
        [this]
        {
            // Page on a while, then leave with Back.
            page(">", 30);
            page("<", 3);
            devices.keys = {sf::Keyboard::Escape};
        },
        uncoveredWith, pictures);
    app->run();

    EXPECT_EQ(uncoveredWith, "");
    EXPECT_EQ(board.deck, deck);
    EXPECT_EQ(board.discardPile, discardPile);
    EXPECT_EQ(board.inventory, inventory);
    EXPECT_EQ(board.mainCard, mainCard);
    EXPECT_EQ(board.animation, animation);
    EXPECT_EQ(board.statistics, statistics);
    EXPECT_EQ(board.lives, 3);
    EXPECT_EQ(board.infection, 7);
    EXPECT_FALSE(board.drag.has_value());
    // The board looks the same before the gallery and after it.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_TRUE(samePixels(pictures[1], pictures[2]));
}

TEST_F(GalleryTest, PicturesOfThreePages)
{
    open({540, 960});
    AppStateGallery gallery(*app, container());
    struct Shot
    {
        int page;
        CardId card;
    };
    int shown = 1;
    for (const Shot shot : {Shot{1, CardId::Pistol}, Shot{29, CardId::WeaponBox}, Shot{35, CardId::Crate}})
    {
        SCOPED_TRACE(shot.page);
        page(">", shot.page - shown);
        shown = shot.page;
        const sf::Image picture = capture(gallery);
        savePicture(picture, "gallery-page-" + std::to_string(shot.page) + ".png");

        // The card stands in the window where the canvas is, as drawn alone;
        // the thin bands above and below it show the menu's ground.
        const sf::Image card = cardAlone(shot.card, canvas()->getRenderTexture()->getSize());
        const sf::FloatRect area = canvas()->getAbsoluteRect();
        const auto left = static_cast<unsigned>(std::lround(area.left));
        const auto top = static_cast<unsigned>(std::lround(area.top));
        const sf::Vector2u size = card.getSize();
        for (const sf::Vector2u at :
             {sf::Vector2u{size.x / 2, size.y / 2}, sf::Vector2u{size.x / 4, size.y / 3},
              sf::Vector2u{size.x / 2, size.y * 9 / 10}})
        {
            ASSERT_EQ(card.getPixel(at.x, at.y).a, 255);
            EXPECT_EQ(picture.getPixel(left + at.x, top + at.y), card.getPixel(at.x, at.y));
        }
        ASSERT_EQ(card.getPixel(size.x / 2, 2).a, 0);
        EXPECT_EQ(picture.getPixel(left + size.x / 2, top + 2), menuGround);
        // The title and the readout are written in the menu's text colour.
        EXPECT_GT(guitest::countPixels(picture, {0.f, 0.f, 540.f, area.top}, textColour), 0);
        EXPECT_GT(
            guitest::countPixels(picture, {area.left, area.top + area.height, area.width, 31.f}, textColour),
            0);
    }
}

} // namespace
