/*
 * Checks how the rules engine turns pointer pixels into board units and what each press, drag and
 * drop does on the board. The mapping tests build engines on windows of many sizes and compare the
 * results with fixed points and with the letterboxed board camera. The drag tests press, move and
 * release through the fixture, run frames, and then read board.drag, board.animation, the last
 * sound, the inventory and the turn count. A press becomes a drag on the next idle frame even when
 * it grabs nothing, and a drop is judged on the frame after release.
 */
#include "RulesEngineFixture.hpp"
#include "game/BoardLayout.hpp"
#include "game/CardRules.hpp"
#include "services/VirtualScreenSize.hpp"

#include <SFML/Graphics/View.hpp>

#include <cmath>
#include <variant>

using namespace hedtest;

namespace
{

class RulesEngineDragDrop : public RulesEngineTest
{
};

// The window is wider than the board, so the board sits between side bars and pixels left of it
// map below x 0.
class RulesEngineWideWindow : public RulesEngineTest
{
protected:
    RulesEngineWideWindow() : RulesEngineTest({1280, 720}) {}
};

} // namespace

// Engines on windows of any size, for the mapping of the pointer alone.
class RulesEngineMapping : public ::testing::Test
{
protected:
    GameRulesEngine engineOn(sf::Vector2u window) { return {events, soundPlayer, board, input, window}; }

    std::vector<GameEvent> events;
    Board board;
    // sounds is declared before soundPlayer, which is built from *sounds. Members are initialized
    // in declaration order, so swapping the two would dereference sounds before it is set.
    std::unique_ptr<yiv::ResourceManager> sounds = makeSounds();
    SoundPlayer soundPlayer{*sounds};
    InputController input{BindingSettings{}};
};

TEST_F(RulesEngineMapping, WindowPixelsToBoardUnits)
{
    // The cases imply a board 128 units wide and 228 high, fitted whole into the window and
    // centred. On 1280 by 720 the scale is 720 / 228 ≈ 3.158, the board spans 404.2 pixels
    // starting at 437.9, so pixel 0 maps to -437.9 / 3.158 ≈ -138.67 and pixel (400, 300) maps to
    // (-12, 95).
    struct Case
    {
        sf::Vector2u window;
        sf::Vector2f pixel;
        sf::Vector2f board;
    };
    // A portrait 720 by 1280 window is limited by its height: 1280 / 228 ≈ 5.614, leaving a 0.7
    // pixel bar on each side, hence -0.125.
    for (const Case& test : {
             Case{{1280, 720}, {640.f, 360.f}, {64.f, 114.f}},
             Case{{1280, 720}, {0.f, 0.f}, {-138.6667f, 0.f}},
             Case{{720, 1280}, {0.f, 0.f}, {-0.125f, 0.f}},
             Case{{256, 456}, {88.f, 294.f}, {44.f, 147.f}},
             Case{{1280, 720}, {400.f, 300.f}, {-12.f, 95.f}},
         })
    {
        const GameRulesEngine engine = engineOn(test.window);
        const sf::Vector2f mapped = engine.toBoardCoordinates(test.pixel);
        // A tolerance of 0.02 allows for the rounded expected values.
        EXPECT_NEAR(mapped.x, test.board.x, 0.02f) << test.window.x << 'x' << test.window.y;
        EXPECT_NEAR(mapped.y, test.board.y, 0.02f) << test.window.x << 'x' << test.window.y;
    }
}

// The board point the pointer maps to is drawn by the board camera under that
// same pixel: what the player grabs is what lies under the mouse. Odd sizes,
// portrait and landscape, so that no unit comes out whole.
TEST_F(RulesEngineMapping, TheBoardCameraDrawsTheMappedPointUnderThePointer)
{
    for (const sf::Vector2u window :
         {sf::Vector2u(1281, 719), sf::Vector2u(719, 1281), sf::Vector2u(333, 777), sf::Vector2u(1001, 457)})
    {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const GameRulesEngine engine = engineOn(window);
        const sf::Vector2f size(window);
        // This is the camera the board is drawn with, letterboxed to the same virtual size the
        // engine maps to.
        const sf::View camera = createLetterboxedView(size, VIRTUAL_SCREEN_SIZE).getView();
        const sf::FloatRect viewport = camera.getViewport();
        for (float x = 0.f; x < size.x; x += 37.f)
        {
            for (float y = 0.f; y < size.y; y += 41.f)
            {
                // As sf::RenderTarget::mapCoordsToPixel, without its rounding.
                const sf::Vector2f ndc =
                    camera.getTransform().transformPoint(engine.toBoardCoordinates({x, y}));
                // The viewport is a fraction of the window, so the normalized point is shifted
                // into 0..1, with y flipped, then placed in the viewport and scaled back by the
                // window size.
                const float backX = ((ndc.x + 1.f) / 2.f * viewport.width + viewport.left) * size.x;
                const float backY = ((1.f - ndc.y) / 2.f * viewport.height + viewport.top) * size.y;
                // The 0.01 pixel tolerance demands that the mapping invert the camera exactly, not
                // merely land in the same pixel.
                EXPECT_NEAR(backX, x, 0.01f) << y;
                EXPECT_NEAR(backY, y, 0.01f) << x;
            }
        }
    }
}

TEST_F(RulesEngineWideWindow, PressBesideTheBoardHitsNothing)
{
    drawCard();
    // Pixel (400, 300) maps to about (-12, 95), left of the board, yet the press still opens a
    // drag that holds nothing.
    touchEvent(sf::Event::TouchBegan, {400.f, 300.f});
    frame();
    ASSERT_TRUE(board.drag.has_value());
    EXPECT_LT(board.drag->position.x, 0.f);
    EXPECT_FALSE(board.drag->fromMainCard);
    EXPECT_FALSE(board.drag->slot.has_value());
}

TEST_F(RulesEngineDragDrop, DragFollowsThePointerAndEndsOnRelease)
{
    drawCard();
    press(at::mainCard);
    // The press becomes a drag on the next frame. grabPosition keeps the starting point while
    // position follows the pointer.
    frame();
    ASSERT_TRUE(board.drag.has_value());
    EXPECT_TRUE(board.drag->fromMainCard);
    EXPECT_EQ(board.drag->grabPosition, at::mainCard);
    moveTo(at::nowhere);
    frame();
    EXPECT_NEAR(board.drag->position.x, at::nowhere.x, 1e-4f);
    EXPECT_NEAR(board.drag->position.y, at::nowhere.y, 1e-4f);
    EXPECT_EQ(board.drag->grabPosition, at::mainCard);
    const sf::Vector2f dropped = board.drag->position;
    release();
    // Releasing over nothing ends the drag and flies the main card back from the point where it
    // was dropped.
    frame();
    EXPECT_FALSE(board.drag.has_value());
    ASSERT_TRUE(animating<ReturnCardAnimation>()) << "a main card dropped on nothing flies back";
    EXPECT_EQ(std::get<ReturnCardAnimation>(*board.animation).position, dropped);
}

TEST_F(RulesEngineDragDrop, PressAndReleaseDuringAnAnimationDoNothing)
{
    drawCard();
    // The animation is set directly and has ended by the third 100000 frame, so the first press
    // and release both land while it runs.
    board.animation = InvalidMoveAnimation{};
    press(at::mainCard);
    frame(100000);
    release();
    frame(100000);
    EXPECT_FALSE(board.drag.has_value());
    press(at::slot(0)); // still held when the animation ends: the first idle frame grabs
    frame(100000);
    // The frame that ends the animation does not grab. Only the next, idle, frame turns the
    // still-held press into a drag on slot 0.
    EXPECT_FALSE(board.animation.has_value());
    EXPECT_FALSE(board.drag.has_value());
    frame();
    ASSERT_TRUE(board.drag.has_value());
    EXPECT_EQ(board.drag->slot, 0u);
}

TEST_F(RulesEngineDragDrop, DragFromNothingDropsNothing)
{
    start({});
    // Slot 0 holds a card, but each press lands where there is none: off the board, on the absent
    // main card, or on the empty slot 1.
    setSlots({{0, CardId::Pistol}});
    for (const sf::Vector2f from : {at::nowhere, at::mainCard, at::slot(1)})
    {
        markSounds();
        press(from);
        frame();
        ASSERT_TRUE(board.drag.has_value());
        EXPECT_FALSE(board.drag->fromMainCard) << "no main card to grab";
        EXPECT_FALSE(board.drag->slot.has_value()) << "an empty slot gives nothing to grab";
        moveTo(at::discard);
        frame();
        release();
        frame();
        EXPECT_FALSE(board.drag.has_value());
        EXPECT_FALSE(board.animation.has_value());
        // Dropping an empty drag on the discard pile makes no sound beyond the marker and starts
        // nothing.
        EXPECT_EQ(lastSound(), "marker.wav");
    }
}

// Nothing to use an inventory card on once the deck and the discard pile are
// both used up: a refused move that reads no card.
TEST_F(RulesEngineDragDrop, InventoryCardOnTheEmptyMainCardAreaIsRefused)
{
    start({});
    setSlots({{0, CardId::Pistol}, {1, CardId::SpadeKey}});
    // Both a weapon and a key are refused the same way: the error sound plays, no animation
    // starts, no event is queued, and the card stays in its slot.
    for (const std::size_t slot : {0u, 1u})
    {
        markSounds();
        drag(at::slot(slot), at::mainCard);
        EXPECT_EQ(lastSound(), "error.wav");
        EXPECT_FALSE(board.animation.has_value());
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(board.inventory[slot].has_value());
        EXPECT_FALSE(canUseCardOn(*board.inventory[slot], board.mainCard));
    }
    EXPECT_EQ(board.statistics.turnsTaken, 0);

    // Should such an event arrive anyway, it is refused the same way.
    markSounds();
    engine->handle(CardUsedOnMainCardGameEvent{0});
    EXPECT_EQ(lastSound(), "error.wav");
    EXPECT_FALSE(board.animation.has_value());
}

TEST_F(RulesEngineDragDrop, MainCardDropTargets)
{
    struct Case
    {
        const char* what;
        sf::Vector2f target;
        CardId mainCard;
        bool slotsFull;
        std::size_t animationIndex;
        const char* sound;
    };
    // Animations are compared by their index in the animation variant, so one table can expect
    // different kinds.
    const std::size_t pickUp = variantIndex<PickUpCardAnimation>();
    const std::size_t returned = variantIndex<ReturnCardAnimation>();
    const std::size_t skipped = variantIndex<SkipCardAnimation>();
    // The point (100, 147) lies on the edge shared by the inventory and the discard area, and the
    // table expects the skip to win there.
    for (const Case& test : {
             Case{"taken into a free slot", at::inventory, CardId::GreenHerb, false, pickUp, "marker.wav"},
             Case{"the health bar counts as the inventory", at::healthBar, CardId::GreenHerb, false, pickUp,
                  "marker.wav"},
             Case{"no slot for it", at::inventory, CardId::GreenHerb, true, returned, "error.wav"},
             Case{"not pickable", at::inventory, CardId::Zombie, false, returned, "error.wav"},
             Case{"a lock cannot be taken", at::healthBar, CardId::SpadeDoor, false, returned, "error.wav"},
             Case{"skipped", at::discard, CardId::GreenHerb, false, skipped, "wraithdeck_skip.wav"},
             Case{"the edge shared with the inventory skips",
                  {100.f, 147.f},
                  CardId::Ammo,
                  false,
                  skipped,
                  "wraithdeck_skip.wav"},
             Case{"dropped on nothing", at::nowhere, CardId::GreenHerb, false, returned, "marker.wav"},
         })
    {
        SCOPED_TRACE(test.what);
        start({test.mainCard});
        drawCard();
        if (test.slotsFull)
            setSlots({{0, CardId::SpadeKey}, {1, CardId::SpadeKey}, {2, CardId::SpadeKey}});
        markSounds();
        drag(at::mainCard, test.target);
        ASSERT_TRUE(board.animation.has_value());
        EXPECT_EQ(board.animation->index(), test.animationIndex);
        EXPECT_EQ(lastSound(), test.sound);
        // Whatever the outcome, the main card is still in place while its animation runs.
        EXPECT_TRUE(board.mainCard.has_value());
    }
}

TEST_F(RulesEngineDragDrop, TakeSlotIsTheFirstFreeThenTheFirstCombinable)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::size_t, CardId>> slots;
        std::int32_t ammoInSlot0;
        std::optional<std::size_t> takeSlot;
    };
    for (const Case& test : {
             Case{"the first empty slot", {{0, CardId::Pistol}, {2, CardId::Shotgun}}, 3, 1},
             Case{"a full weapon takes no ammo",
                  {{0, CardId::Pistol}, {1, CardId::GreenHerb}, {2, CardId::Shotgun}},
                  3,
                  2},
             Case{"the first weapon below 3",
                  {{0, CardId::Pistol}, {1, CardId::Crossbow}, {2, CardId::Shotgun}},
                  1,
                  0},
             Case{"nowhere",
                  {{0, CardId::Pistol}, {1, CardId::GreenHerb}, {2, CardId::RedHerb}},
                  3,
                  std::nullopt},
         })
    {
        SCOPED_TRACE(test.what);
        start({CardId::Ammo});
        // The inventory is cleared first so that only the listed cards are present.
        board.inventory = {};
        for (const auto& [slot, id] : test.slots)
            board.inventory[slot] = getCardById(id);
        board.inventory[0]->ammo = test.ammoInSlot0;
        if (board.inventory[2] && hasType(*board.inventory[2], CardTypeFlag::Weapon))
            board.inventory[2]->ammo = 1;
        drawCard();
        // takeSlot and canTakeMainCard are read only after a frame has run following the draw.
        frame();
        EXPECT_EQ(board.takeSlot, test.takeSlot);
        EXPECT_EQ(board.canTakeMainCard, test.takeSlot.has_value());
    }
}

TEST_F(RulesEngineDragDrop, TakingCountsATurnWhenThePickUpEnds)
{
    start({CardId::GreenHerb, CardId::Ammo});
    drawCard();
    drag(at::mainCard, at::inventory);
    ASSERT_TRUE(animating<PickUpCardAnimation>());
    EXPECT_EQ(std::get<PickUpCardAnimation>(*board.animation).slot, 1u);
    // The turn is not counted when the drop starts the pick-up, only when the 500000 animation
    // ends.
    EXPECT_EQ(board.statistics.turnsTaken, 0);
    frame(500001);
    EXPECT_EQ(board.statistics.turnsTaken, 1);
    EXPECT_EQ(cardIdOf(board.inventory[1].value()), CardId::GreenHerb);
    EXPECT_FALSE(board.mainCard.has_value());

    // Ammo into the pistol, which fired once.
    drawCard();
    setSlots({{0, CardId::Pistol}, {1, CardId::GreenHerb}, {2, CardId::GreenHerb}});
    // With 1 ammo the pistol can take more, so the ammo card goes into slot 0 while both herbs
    // stay put.
    board.inventory[0]->ammo = 1;
    drag(at::mainCard, at::inventory);
    settle();
    EXPECT_EQ(board.statistics.turnsTaken, 2);
    EXPECT_EQ(board.inventory[0]->ammo, 3) << "1 + 3 stops at 3";
    EXPECT_EQ(cardIdOf(*board.inventory[0]), CardId::Pistol);
}

TEST_F(RulesEngineDragDrop, ContainersOfferThreeChoices)
{
    struct Case
    {
        CardId container;
        std::optional<std::array<CardId, 3>> fixedChoices;
    };
    for (const Case& test :
         {Case{CardId::Crate, std::nullopt},
          Case{CardId::WeaponBox, std::array{CardId::PistolParts, CardId::Shotgun, CardId::Crossbow}}})
    {
        start({test.container});
        drawCard();
        // Every slot is full, yet the container is still taken: it opens its choices at once,
        // plays crate.wav and starts no animation.
        setSlots({{0, CardId::SpadeKey}, {1, CardId::SpadeKey}, {2, CardId::SpadeKey}});
        markSounds();
        drag(at::mainCard, at::inventory);
        ASSERT_TRUE(board.choices.has_value()) << "takeable whatever the slots hold";
        EXPECT_EQ(lastSound(), "crate.wav");
        EXPECT_FALSE(board.animation.has_value());
        if (test.fixedChoices)
        {
            EXPECT_EQ(*board.choices, *test.fixedChoices);
        }

        // While shown, a press elsewhere drags nothing; a press on a choice
        // takes it at once.
        press(at::mainCard);
        frame();
        EXPECT_FALSE(board.drag.has_value());
        const CardId chosen = (*board.choices)[2];
        press(at::choice(2));
        frame();
        EXPECT_FALSE(board.choices.has_value());
        ASSERT_TRUE(animating<TransformMainCardAnimation>());
        EXPECT_EQ(std::get<TransformMainCardAnimation>(*board.animation).previousCardId, CardId::Crate);
        EXPECT_EQ(cardIdOf(board.mainCard.value()), chosen);
        // Taking a choice transforms the main card without counting a turn.
        EXPECT_EQ(board.statistics.turnsTaken, 0);
        // The press that picked the choice is released and the transform settled. The next frame
        // must not have turned that press into a drag.
        release();
        settle();
        frame();
        EXPECT_FALSE(board.drag.has_value());
    }
}

TEST_F(RulesEngineDragDrop, InventoryCardDropTargets)
{
    start({CardId::Zombie});
    drawCard();
    setSlots({{0, CardId::Pistol}, {1, CardId::GreenHerb}, {2, CardId::SpadeKey}});

    markSounds();
    // A key dropped on a herb is refused with the error sound, and no animation starts.
    drag(at::slot(2), at::slot(1));
    EXPECT_EQ(lastSound(), "error.wav") << "a key does not combine with a herb";
    EXPECT_FALSE(board.animation.has_value());

    markSounds();
    drag(at::slot(2), at::nowhere);
    EXPECT_EQ(lastSound(), "marker.wav");
    EXPECT_FALSE(board.animation.has_value());
    EXPECT_TRUE(board.inventory[2].has_value());

    drag(at::slot(2), at::slot(2));
    EXPECT_FALSE(board.animation.has_value()) << "its own slot is no target";

    // Discarding empties the slot as soon as the drop is handled. The card reaches the discard
    // pile only after the animation settles, and no turn is counted.
    drag(at::slot(2), at::discard);
    ASSERT_TRUE(animating<DiscardInventoryCardAnimation>());
    EXPECT_FALSE(board.inventory[2].has_value());
    settle();
    EXPECT_EQ(cardIdsOf(board.discardPile), std::vector<CardId>{CardId::SpadeKey});
    EXPECT_EQ(board.statistics.turnsTaken, 0);
}
