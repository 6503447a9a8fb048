// Renders boards in many states into PNG files under test-output/game-view for
// review, and checks a few pixels of each: the letterbox bars, and sheet frames
// (cards, hover highlights, fades) where the view must have put them.

#include "framework/Clip.hpp"
#include "framework/FrameTime.hpp"
#include "framework/ResourceManager.hpp"
#include "framework/Window.hpp"
#include "game/AnimationPlacement.hpp"
#include "game/Board.hpp"
#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"
#include "game/GameView.hpp"
#include "gui/CanvasSFML.hpp"
#include "services/AppSettings.hpp"
#include "services/LoadResources.hpp"
#include "services/TouchControls.hpp"
#include "services/VirtualScreenSize.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace
{

// Asset and output directories come from the build as HED_ASSET_DIR and HED_TEST_OUTPUT_DIR.
const std::filesystem::path assetRoot = HED_ASSET_DIR;
const std::filesystem::path outputDir = std::filesystem::path(HED_TEST_OUTPUT_DIR) / "game-view";
// Each target is cleared to this before the drawn frame, so a pixel still showing it was not drawn
// on.
const sf::Color barColour{12, 34, 56};
// Bars above and below (5 pixels a unit), and at the sides.
const sf::Vector2u portrait{640, 1280};
// Wider than the board's 128 by 228 proportion, so the bars fall at the left and right.
const sf::Vector2u landscape{1280, 720};

// One frame of a sheet, read back from its texture.
struct SheetFrame
{
    // Points into sheetImages, which stays filled until the suite tears down.
    const sf::Image* image;
    sf::IntRect rect;

    // Reads a pixel given relative to the frame's top-left corner.
    sf::Color at(sf::Vector2u pixel) const
    {
        return image->getPixel(static_cast<unsigned>(rect.left) + pixel.x,
                               static_cast<unsigned>(rect.top) + pixel.y);
    }
};

// The kinds that last as long as a sound get half a second here.
template <typename AnimationT> AnimationT lasting(AnimationT animation)
{
    animation.timer.duration = 500000;
    return animation;
}

ShotImpactAnimation rocketImpact()
{
    ShotImpactAnimation impact = lasting(ShotImpactAnimation{});
    impact.effectFrame = 21;
    return impact;
}

// A view of `shown` with the settings and touch controls it draws by, made as
// the play screen makes it.
struct PlayView
{
    // Both float callbacks do nothing.
    PlayView(yiv::Window& window, yiv::ResourceManager& resources, const Board& shown,
             sf::Vector2u resolution = portrait, bool touchControls = false)
        : settings(
              stored(resolution, touchControls), [](float) {}, [](float) {}),
          controls(settings.video), view(window, resources, shown, settings, controls)
    {
    }

    // Only the resolution and the touch-controls switch differ from a default storage model.
    static AppSettings_StorageModel stored(sf::Vector2u resolution, bool touchControls)
    {
        AppSettings_StorageModel stored;
        stored.video.resolution = resolution;
        stored.input.showTouchControls = touchControls;
        return stored;
    }

    // Declared before controls and view, which are built from it in the initialiser list; members
    // are initialised in declaration order, so moving these below view would hand it unbuilt
    // objects.
    const AppSettings settings;
    const TouchControls controls;
    GameView view;
};

class GameViewPictures : public ::testing::Test
{
protected:
    // Runs once for the suite: loads every resource, opens the window the view needs, and copies
    // three sheet textures into images so frames can be read pixel by pixel.
    static void SetUpTestSuite()
    {
        // Without the tree every test fails in SetUp, saying so.
        if (!std::filesystem::exists(assetRoot / "graphics" / "playbgr.png"))
            return;
        resources = std::make_unique<yiv::ResourceManager>(loadResources(assetRoot));
        window = std::make_unique<yiv::Window>(yiv::WindowConfig{{64, 64}, "GameView pictures", false});
        for (const char* sheet : {"playbgr.png", "cardbgr.png", "wraith_decks_icons.png"})
            sheetImages.emplace(sheet, resources->get<sf::Texture>(sheet).copyToImage());
        std::filesystem::create_directories(outputDir);
    }

    static void TearDownTestSuite()
    {
        sheetImages.clear();
        window.reset();
        resources.reset();
    }

    void SetUp() override
    {
        // The build generates the tree before this program; missing, it is a fault.
        ASSERT_TRUE(resources) << "no generated asset tree in " << assetRoot;
        // Baseline for each test: a zombie up, 4 lives, infection 12, a two-card deck and a pistol
        // in slot 0; tests change only what they show.
        board.mainCard = getCardById(CardId::Zombie);
        board.lives = 4;
        board.infection = 12;
        board.turnLimit = 60;
        board.deck = {getCardById(CardId::Crate), getCardById(CardId::GreenHerb)};
        board.inventory[0] = getCardById(CardId::Pistol);
    }

    // Draws `board` as the play screen would at `resolution` into a picture
    // saved as `name`.png.
    sf::Image render(const std::string& name, sf::Vector2u resolution = portrait, bool touchControls = false)
    {
        // A fresh view for each picture, so no state from an earlier render carries over.
        PlayView play(*window, *resources, board, resolution, touchControls);
        GameView& view = play.view;

        sf::RenderTexture target;
        EXPECT_TRUE(target.create(resolution.x, resolution.y));
        // The first frame of a view draws the infection number before any card
        // has set the text size, and is hidden by the fade-in in play; the
        // picture is of the second.
        view.render(target);
        // The clear sits between the two renders, so only the second one shows.
        target.clear(barColour);
        view.render(target);
        target.display();
        sf::Image image = target.getTexture().copyToImage();
        EXPECT_TRUE(image.saveToFile((outputDir / (name + ".png")).string()));
        // Kept for toWindowPixel, which must map with the resolution of the latest picture.
        this->resolution = resolution;
        return image;
    }

    static SheetFrame frame(const std::string& sheet, int index)
    {
        const yiv::Clip& clip = resources->get<yiv::Clip>(sheet + ".clip");
        // The .clip resource gives each frame's rectangle within the sheet image.
        return {&sheetImages.at(sheet), clip.frame(static_cast<std::size_t>(index))};
    }

    // The window pixel under the centre of source pixel `pixel` of a frame
    // drawn at `position` with `scale` (board units), through the board
    // camera's viewport rounded to whole pixels as SFML does.
    sf::Vector2u windowPixel(sf::Vector2f position, sf::Vector2f scale, sf::Vector2u pixel) const
    {
        // Centre of the source pixel: at scale 0.5, source pixel (70, 40) lands at position plus
        // (35.25, 20.25).
        const sf::Vector2f boardPoint{position.x + (static_cast<float>(pixel.x) + 0.5f) * scale.x,
                                      position.y + (static_cast<float>(pixel.y) + 0.5f) * scale.y};
        return toWindowPixel(boardPoint);
    }

    sf::Vector2u toWindowPixel(sf::Vector2f boardPoint) const
    {
        // The board is 128 by 228 units. At portrait 640 by 1280 with the viewport as wide as the
        // window, a unit is 640 / 128 = 5 pixels, so the board is 1140 pixels high and the bars
        // share the other 140 rows.
        const sf::FloatRect viewport = fitVirtualScreen(resolution).getViewport();
        const float width = static_cast<float>(resolution.x);
        const float height = static_cast<float>(resolution.y);
        const float left = std::floor(0.5f + width * viewport.left);
        const float top = std::floor(0.5f + height * viewport.top);
        const float pixelsWide = std::floor(0.5f + width * viewport.width);
        const float pixelsHigh = std::floor(0.5f + height * viewport.height);
        // The cast truncates, picking the pixel that contains the point.
        return {static_cast<unsigned>(left + boardPoint.x / 128.f * pixelsWide),
                static_cast<unsigned>(top + boardPoint.y / 228.f * pixelsHigh)};
    }

    // The bars outside the board keep the clear colour, on both sides.
    void expectBars(const sf::Image& image) const
    {
        const sf::Vector2u size = image.getSize();
        // True when the window is narrower than 128:228; portrait gives 640 × 228 = 145920 < 1280
        // × 128 = 163840, so its bars are checked top and bottom, and landscape's at the sides.
        if (size.x * 228 < size.y * 128)
        {
            EXPECT_EQ(image.getPixel(size.x / 2, 0), barColour);
            EXPECT_EQ(image.getPixel(size.x / 2, size.y - 1), barColour);
        }
        else
        {
            EXPECT_EQ(image.getPixel(0, size.y / 2), barColour);
            EXPECT_EQ(image.getPixel(size.x - 1, size.y / 2), barColour);
        }
    }

    // The card background of `card` stands at `position` with `scale`: a pixel
    // of its right margin, which nothing else of a card face covers.
    void expectCardFrame(const sf::Image& image, const Card& card, sf::Vector2f position, float scale) const
    {
        expectFrame(image, frame("cardbgr.png", getCardBackgroundFrame(card)), position, scale);
    }

    void expectCardBack(const sf::Image& image, sf::Vector2f position, float scale) const
    {
        expectFrame(image, frame("cardbgr.png", 5), position, scale);
    }

    void expectFrame(const sf::Image& image, const SheetFrame& sheetFrame, sf::Vector2f position,
                     float scale) const
    {
        // Compares one opaque margin pixel of the frame with the window pixel it should land on; a
        // card drawn elsewhere, or on another background, shows a different colour there.
        const sf::Vector2u margin = opaqueMarginPixel(sheetFrame);
        const sf::Vector2u pixel = windowPixel(position, {scale, scale}, margin);
        // Guards getPixel against a point that falls outside the picture.
        ASSERT_LT(pixel.x, image.getSize().x);
        ASSERT_LT(pixel.y, image.getSize().y);
        EXPECT_EQ(image.getPixel(pixel.x, pixel.y), sheetFrame.at(margin))
            << "at window pixel " << pixel.x << ", " << pixel.y;
    }

    // A highlight of play background `index`: somewhere in `area` (board units,
    // left clear of cards by the caller) where it differs from the plain
    // background, the picture shows it.
    void expectHighlight(const sf::Image& image, int index, sf::FloatRect area) const
    {
        const SheetFrame plain = frame("playbgr.png", 0);
        const SheetFrame lit = frame("playbgr.png", index);
        // Board units map one to one onto pixels of the play background, which is drawn at the
        // origin with scale 1, as the windowPixel call below assumes.
        for (unsigned y = static_cast<unsigned>(area.top); y < static_cast<unsigned>(area.top + area.height);
             ++y)
        {
            for (unsigned x = static_cast<unsigned>(area.left);
                 x < static_cast<unsigned>(area.left + area.width); ++x)
            {
                // Only a pixel where the hover frame changes the plain background and is fully
                // opaque proves the highlight; a translucent one would blend with what lies
                // beneath.
                if (lit.at({x, y}) == plain.at({x, y}) || lit.at({x, y}).a != 255)
                    continue;
                const sf::Vector2u pixel = windowPixel({0.f, 0.f}, {1.f, 1.f}, {x, y});
                EXPECT_EQ(image.getPixel(pixel.x, pixel.y), lit.at({x, y}))
                    << "hover frame " << index << " at board pixel " << x << ", " << y;
                // One such pixel is enough; the scan stops at the first.
                return;
            }
        }
        ADD_FAILURE() << "hover frame " << index << " highlights nothing in the area";
    }

    static sf::Vector2u opaqueMarginPixel(const SheetFrame& sheetFrame)
    {
        // Scans columns 74 down to 68 and rows 40 to 69 for the first fully opaque pixel; x is
        // unsigned, but the loop ends at 67, so it never wraps.
        for (unsigned x = 74; x >= 68; --x)
            for (unsigned y = 40; y < 70; ++y)
                if (sheetFrame.at({x, y}).a == 255)
                    return {x, y};
        ADD_FAILURE() << "a card frame without an opaque right margin";
        // After the failure a fixed pixel keeps the caller going.
        return {74, 40};
    }

    void dragMainCardTo(sf::Vector2f point)
    {
        // The drag is rebuilt from default each time, so a slot or the main-card flag from an
        // earlier case does not leak into the next.
        board.drag = DragState{};
        board.drag->fromMainCard = true;
        board.drag->position = point;
    }

    void dragSlotTo(std::size_t slot, sf::Vector2f point)
    {
        board.drag = DragState{};
        board.drag->slot = slot;
        board.drag->position = point;
    }

    // Shared by every test of the suite, set in SetUpTestSuite and released in TearDownTestSuite;
    // sheetImages is keyed by sheet file name.
    static inline std::unique_ptr<yiv::ResourceManager> resources;
    static inline std::unique_ptr<yiv::Window> window;
    static inline std::map<std::string, sf::Image> sheetImages;

    Board board;
    // Resolution of the latest render, read by toWindowPixel.
    sf::Vector2u resolution;
};

TEST_F(GameViewPictures, BoardAtRestSitsInsideItsBarsEitherWay)
{
    // A discard pile of one card, so that card is drawn on top.
    board.discardPile = {getCardById(CardId::Ammo)};
    for (const sf::Vector2u resolution : {portrait, landscape})
    {
        const sf::Image image =
            render(resolution == portrait ? "rest-portrait" : "rest-landscape", resolution);
        expectBars(image);
        // The main card stands at full scale on the main card area's corner; deck, discard and
        // inventory are drawn at thirdScale.
        expectCardFrame(image, *board.mainCard, {6.f, 27.f}, 1.f);
        expectCardBack(image, deckPosition, thirdScale);
        expectCardFrame(image, board.discardPile.back(), discardPosition, thirdScale);
        expectCardFrame(image, *board.inventory[0], rowCardPosition(0, inventoryRowY), thirdScale);
    }
}

TEST_F(GameViewPictures, OpeningFadeAndFullInventory)
{
    FadeInAnimation fade;
    fade.timer.progress = 0.5f;
    // Halfway through the fade only the bars can be checked, since board pixels are mid-blend.
    board.animation = fade;
    const sf::Image opening = render("opening");
    expectBars(opening);
    // Reset so the next picture has no fade over it.
    board.animation.reset();

    board.inventory = {getCardById(CardId::Shotgun), getCardById(CardId::RedHerb),
                       getCardById(CardId::SpadeKey)};
    board.lives = 5;
    const sf::Image full = render("full-inventory");
    expectBars(full);
    for (std::size_t i = 0; i < 3; ++i)
        expectCardFrame(full, *board.inventory[i], rowCardPosition(i, inventoryRowY), thirdScale);
}

TEST_F(GameViewPictures, DraggingHighlightsEachDropArea)
{
    board.deck.clear();
    board.inventory = {getCardById(CardId::Pistol), getCardById(CardId::GreenHerb),
                       getCardById(CardId::Ammo)};
    // Slot 1 holds a pistol with 1 round in place of the herb: the target of the ammo-over-pistol
    // case.
    Card emptyPistol = getCardById(CardId::Pistol);
    emptyPistol.ammo = 1;
    board.inventory[1] = emptyPistol;
    // Per case, a board rectangle beside the drop area that no card covers, where the highlight
    // must show through.
    const sf::FloatRect leftOfInventory{0.f, 150.f, 6.f, 75.f};
    const sf::FloatRect discardTop{84.f, 67.f, 5.f, 40.f};

    struct Case
    {
        const char* name;
        std::optional<std::size_t> slot; // the main card when empty
        sf::Vector2f point;
        int hoverFrame;
        sf::FloatRect clearOfCards;
    };
    const Case cases[] = {
        {"drag-main-over-discard", std::nullopt, {90.f, 110.f}, 3, discardTop},
        {"drag-main-over-inventory", std::nullopt, {60.f, 200.f}, 12, leftOfInventory},
        {"drag-pistol-over-monster", 0, {40.f, 100.f}, 1, {2.f, 24.f, 4.f, 120.f}},
        {"drag-ammo-over-health", 2, {40.f, 160.f}, 5, {1.f, 151.f, 6.f, 22.f}},
        {"drag-pistol-over-discard", 0, {90.f, 110.f}, 3, discardTop},
        {"drag-ammo-over-pistol", 2, {56.f, 190.f}, 8, {46.f, 179.f, 5.f, 44.f}},
    };
    board.canTakeMainCard = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.slot)
            dragSlotTo(*c.slot, c.point);
        else
            dragMainCardTo(c.point);
        // The hover frame is checked from the board alone before rendering, so choosing the wrong
        // frame fails separately from drawing it wrong.
        ASSERT_EQ(getHoverBackgroundFrame(board), c.hoverFrame);
        const sf::Image image = render(c.name);
        expectBars(image);
        expectHighlight(image, c.hoverFrame, c.clearOfCards);
        // The dragged card follows the pointer: an inventory card at thirdScale, the main card at
        // half size.
        if (c.slot)
            expectCardFrame(image, *board.inventory[*c.slot], c.point, thirdScale);
        else
            expectCardFrame(image, *board.mainCard, c.point, 0.5f);
    }
}

TEST_F(GameViewPictures, ContainerOffersItsThreeChoices)
{
    board.mainCard = getCardById(CardId::WeaponBox);
    // Choices are card ids; each is drawn as its database card in the choice row.
    board.choices = std::array{CardId::Shotgun, CardId::Crossbow, CardId::RocketLauncher};
    const sf::Image image = render("choices");
    expectBars(image);
    for (std::size_t k = 0; k < 3; ++k)
        expectCardFrame(image, getCardById((*board.choices)[k]), rowCardPosition(k, choiceRowY), thirdScale);
}

TEST_F(GameViewPictures, EveryAnimationMidWay)
{
    board.incomingCards = {getCardById(CardId::Crate), getCardById(CardId::Vaccine)};
    board.discardPile = {getCardById(CardId::Ammo)};
    // One of each animation kind, with the fields that kind needs to place its pieces; lasting
    // gives a duration to the kinds that would otherwise take it from a sound.
    const BoardAnimation kinds[] = {
        SkipCardAnimation{.position = {6.f, 27.f}},
        DiscardInventoryCardAnimation{.position = {20.f, 190.f}, .card = getCardById(CardId::RedHerb)},
        TransformMainCardAnimation{.previousCardId = CardId::Crate},
        RecycleDiscardPileAnimation{},
        UnlockAnimation{},
        MonsterAttackAnimation{},
        lasting(ProjectileAnimation{}),
        rocketImpact(),
        lasting(ShotMissedAnimation{}),
        InvalidMoveAnimation{},
        DealCardAnimation{},
        PickUpCardAnimation{.slot = 1, .position = {40.f, 120.f}},
        DestroyMainCardAnimation{},
        HealAnimation{.livesDelta = 1},
        ReturnCardAnimation{.position = {60.f, 180.f}},
        DrawCardAnimation{},
        OutOfAmmoAnimation{},
        FadeInAnimation{},
        GameEndAnimation{.survived = true},
        lasting(CombineCardsAnimation{}),
    };
    for (const BoardAnimation& kind : kinds)
    {
        BoardAnimation animation = kind;
        AnimationTimer& timer = getTimer(animation);
        // 40 % through: progress 0.4 agrees with an elapsed time of two fifths of the duration,
        // e.g. 200000 of 500000.
        timer.progress = 0.4f;
        timer.elapsed = timer.duration * 2 / 5;
        board.animation = animation;
        // Pictures are named by variant index, so each name stays with its kind only while the
        // order of BoardAnimation's alternatives holds.
        const std::string name = "animation-" + std::to_string(animation.index());
        SCOPED_TRACE(name);
        const sf::Image image = render(name);
        expectBars(image);

        // The last card piece drawn lies on top: its frame shows where it was put.
        const AnimationPlacement placement = placeAnimation(animation, board);
        // Walks the pieces from last to first and checks only the topmost card drawn at one scale
        // on both axes, since expectCardFrame takes a single scale.
        for (std::size_t i = placement.count; i-- > 0;)
        {
            const AnimationPiece& piece = placement.pieces[i];
            const bool card =
                piece.kind == AnimationPiece::Kind::CardFace || piece.kind == AnimationPiece::Kind::CardBack;
            if (!card || piece.scale.x != piece.scale.y)
                continue;
            if (piece.kind == AnimationPiece::Kind::CardFace)
                expectCardFrame(image, piece.card, piece.position, piece.scale.x);
            else
                expectCardBack(image, piece.position, piece.scale.x);
            break;
        }
    }
}

TEST_F(GameViewPictures, WonAndLostEndsCoverTheBoard)
{
    for (const bool survived : {true, false})
    {
        GameEndAnimation end{.survived = survived};
        // At progress 1 the end screen covers the whole board in one colour, either for a win or
        // for a loss.
        end.timer.progress = 1.f;
        board.animation = end;
        const sf::Image image = render(survived ? "end-won" : "end-lost");
        expectBars(image);
        const sf::Color colour = survived ? sf::Color(255, 241, 232) : sf::Color(255, 0, 77);
        // The board's centre and two points near opposite corners.
        for (const sf::Vector2f point :
             {sf::Vector2f(64.f, 114.f), sf::Vector2f(2.f, 2.f), sf::Vector2f(126.f, 226.f)})
        {
            const sf::Vector2u pixel = toWindowPixel(point);
            EXPECT_EQ(image.getPixel(pixel.x, pixel.y), colour);
        }
    }
}

TEST_F(GameViewPictures, MonsterAttackShakesTheCameraOncePerAttack)
{
    PlayView play(*window, *resources, board);
    GameView& view = play.view;
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(portrait.x, portrait.y));
    yiv::FrameTime frame;
    // Each update advances 0.1 s.
    frame.deltaTime = 0.1f;

    MonsterAttackAnimation attack;
    attack.timer.progress = 0.5f;
    board.animation = attack;
    view.render(target);
    // At progress 0.5 the strike has not yet started the shake.
    EXPECT_FALSE(view.getBoardView().isShaking());

    // The strike starts a shake of 0.2 s; drawing the attack again while it
    // runs does not start it over.
    std::get<MonsterAttackAnimation>(*board.animation).timer.progress = 0.65f;
    view.render(target);
    EXPECT_TRUE(view.getBoardView().isShaking());
    view.update(frame);
    std::get<MonsterAttackAnimation>(*board.animation).timer.progress = 0.9f;
    view.render(target);
    view.update(frame);
    // 0.3 s have passed since the shake started at progress 0.65, more than its 0.2 s, so it has
    // ended.
    view.update(frame);
    EXPECT_FALSE(view.getBoardView().isShaking());
}

TEST_F(GameViewPictures, AnIllustrationWithoutAFrameThrowsAndLeavesTheViewUsable)
{
    PlayView play(*window, *resources, board);
    GameView& view = play.view;
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(portrait.x, portrait.y));

    // No sheet frame has index 999, so drawing throws out_of_range.
    board.mainCard->illustrationIndex = 999;
    EXPECT_THROW(view.render(target), std::out_of_range);
    board.mainCard = getCardById(CardId::Zombie);
    // After the throw the view must draw normally again once the card is valid.
    EXPECT_NO_THROW(view.render(target));
    EXPECT_NO_THROW(view.drawCardBack({0.f, 0.f}, {1.f, 1.f}));
}

TEST_F(GameViewPictures, GalleryCardOnACanvas)
{
    const Board unused;
    PlayView play(*window, *resources, unused);
    GameView& view = play.view;

    // Twice the card's size, as the gallery shows it.
    const gui::CanvasSFML::Ptr canvas = gui::CanvasSFML::create(sf::Vector2f(152.f, 228.f));
    // The letterbox view fits the 76 by 114 card into the 152 by 228 canvas at exactly twice its
    // size.
    canvas->setView(createLetterboxedView({152.f, 228.f}, CARD_SIZE).getView());
    canvas->clear(barColour);
    const Card card = getCardById(CardId::Licker);
    view.drawCardDetails(*canvas, card, {0.f, 0.f}, {1.f, 1.f});
    canvas->display();
    ASSERT_NE(canvas->getRenderTexture(), nullptr);
    const sf::Image image = canvas->getRenderTexture()->getTexture().copyToImage();
    EXPECT_TRUE(image.saveToFile((outputDir / "gallery-card.png").string()));

    const SheetFrame background = frame("cardbgr.png", getCardBackgroundFrame(card));
    const sf::Vector2u margin = opaqueMarginPixel(background);
    // Source pixel (x, y) covers canvas pixels 2x to 2x+1; 2x+1 lies inside that block whatever
    // the rounding at its edge.
    EXPECT_EQ(image.getPixel(2 * margin.x + 1, 2 * margin.y + 1), background.at(margin));
}

TEST_F(GameViewPictures, TouchControlsGreyTheWindowWithThePointerInTheCorner)
{
    const sf::Image image = render("touch-controls", portrait, true);
    // (3, 3) lies in the top bar, so the grey covers the whole window, not just the board.
    EXPECT_EQ(image.getPixel(3, 3), sf::Color(128, 128, 128));
    const sf::Color bar = image.getPixel(portrait.x / 2, 1);
    EXPECT_NE(bar, barColour);
    // The bar shows the clear colour under a half-opaque grey: red (12 × 127 + 128 × 128) / 255 =
    // 70, with 2 allowed for rounding in the blend.
    EXPECT_NEAR(bar.r, (barColour.r * 127 + 128 * 128) / 255, 2);
}

} // namespace
