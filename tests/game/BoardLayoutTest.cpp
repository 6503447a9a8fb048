/*
 * Checks the board's layout helpers: the letterboxed view that fits a logical size into a target,
 * the frames chosen for card backgrounds, power icons and the highlight under a dragged card, and
 * the HUD's heart positions, visible heart count and infection percentage.
 */
#include "game/BoardLayout.hpp"

#include "game/Board.hpp"
#include "game/CardDatabase.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace
{

// Compares all four edges within 1e-5, since viewport fractions come from float division.
void expectRect(const sf::FloatRect& actual, const sf::FloatRect& expected)
{
    EXPECT_NEAR(actual.left, expected.left, 1e-5f);
    EXPECT_NEAR(actual.top, expected.top, 1e-5f);
    EXPECT_NEAR(actual.width, expected.width, 1e-5f);
    EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

TEST(LetterboxedView, WideTargetsGetSideBarsAndNarrowOnesBarsAboveAndBelow)
{
    struct Case
    {
        sf::Vector2f target;
        sf::Vector2f logical;
        sf::FloatRect viewport;
    };
    const Case cases[] = {
        // 1080 / 228 * 128 / 1920 = 0.31579; 500 / 128 * 228 / 1000 = 0.890625.
        {{1920.f, 1080.f}, {128.f, 228.f}, {0.3421053f, 0.f, 0.3157895f, 1.f}},
        {{500.f, 1000.f}, {128.f, 228.f}, {0.f, 0.0546875f, 1.f, 0.890625f}},
        {{256.f, 456.f}, {128.f, 228.f}, {0.f, 0.f, 1.f, 1.f}},
        // The gallery fits a whole card into its canvas the same way.
        {{152.f, 300.f}, CARD_SIZE, {0.f, 0.12f, 1.f, 0.76f}},
    };
    // The view always keeps the logical size and centre; only the viewport shrinks along one axis
    // and is centred there. For example, left = (1 - 0.3157895) / 2 = 0.3421053, and top = (1 -
    // 0.890625) / 2 = 0.0546875. The 256 by 456 target is exactly twice the logical size, so it is
    // filled.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target.x);
        const sf::View view = createLetterboxedView(c.target, c.logical).getView();
        expectRect(view.getViewport(), c.viewport);
        EXPECT_EQ(view.getSize(), c.logical);
        EXPECT_EQ(view.getCenter(), c.logical / 2.f);
    }
}

TEST(CardFrames, BackgroundAndDiamondFollowTypeAndPower)
{
    struct Case
    {
        CardId id;
        int background;
        int diamond;
    };
    const Case cases[] = {
        {CardId::Zombie, 3, 7},    {CardId::GreenHerb, 3, 8}, {CardId::Pistol, 4, 9},
        {CardId::SpadeKey, 2, 10}, {CardId::Crate, 2, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(getCardById(c.id).name);
        const Card card = getCardById(c.id);
        EXPECT_EQ(getCardBackgroundFrame(card), c.background);
        EXPECT_EQ(getPowerIconFrame(card), c.diamond);
    }
    // A pistol with its power set to 0 takes background 2, the frame the key and crate have, so
    // the background depends on power as well as on the card.
    Card emptyWeapon = getCardById(CardId::Pistol);
    emptyWeapon.power = 0;
    EXPECT_EQ(getCardBackgroundFrame(emptyWeapon), 2);
}

TEST(Hud, HeartsShareTheBarAndGrowDuringAHeal)
{
    // The step between hearts is 71 divided by the heart count: 14.2 for five hearts, starting at
    // 10.1, and 8.875 for eight hearts, starting at 8.
    const float fiveLives[] = {10.1f, 24.3f, 38.5f, 52.7f, 66.9f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(heartPosition(i, 5).x, fiveLives[i], 1e-4f);
    EXPECT_FLOAT_EQ(heartPosition(3, 8).x, 8.f + 8.875f * 3.f);
    EXPECT_EQ(heartPosition(0, 5).y, 150.f);

    Board board;
    board.lives = 2;
    EXPECT_EQ(visibleHearts(board), 2);
    HealAnimation heal;
    heal.livesDelta = 3;
    heal.timer.progress = 0.7f;
    board.animation = heal;
    // During the heal the gained lives show in proportion to progress: 2 + 3 * 0.7 = 4.1, shown as
    // 4.
    EXPECT_EQ(visibleHearts(board), 4);
}

TEST(Hud, InfectionReadsAsAPercentOfTheTurnLimit)
{
    // Integer percentages truncate toward zero: 59 * 100 / 60 = 98 and -100 / 35 = -2. A zero
    // limit gives 0 rather than a division by zero.
    EXPECT_EQ(infectionPercent(30, 60), 50);
    EXPECT_EQ(infectionPercent(-1, 35), -2);
    EXPECT_EQ(infectionPercent(-1, 60), -1);
    EXPECT_EQ(infectionPercent(59, 60), 98);
    EXPECT_EQ(infectionPercent(0, -1), 0);
    EXPECT_EQ(infectionPercent(3, 0), 0);
}

// A board with a loaded pistol, an empty one and a green herb in the three
// slots, and a zombie in play.
class HoverFrame : public ::testing::Test
{
protected:
    HoverFrame()
    {
        Card emptyPistol = getCardById(CardId::Pistol);
        emptyPistol.ammo = 0;
        board.inventory = {getCardById(CardId::Pistol), emptyPistol, getCardById(CardId::GreenHerb)};
        board.mainCard = getCardById(CardId::Zombie);
    }

    // Starts a fresh drag of the inventory card in the given slot and returns the highlight frame
    // at the point. A new DragState on each call keeps fields such as fromMainCard from carrying
    // over from an earlier drag.
    int dragSlotTo(std::size_t slot, sf::Vector2f point)
    {
        board.drag = DragState{};
        board.drag->slot = slot;
        board.drag->position = point;
        return getHoverBackgroundFrame(board);
    }

    // The same as dragSlotTo for a drag of the main card, also starting from a fresh DragState.
    int dragMainCardTo(sf::Vector2f point)
    {
        board.drag = DragState{};
        board.drag->fromMainCard = true;
        board.drag->position = point;
        return getHoverBackgroundFrame(board);
    }

    Board board;
};

TEST_F(HoverFrame, NothingHighlightedWithoutADragOfACard)
{
    // Frame 0 is shown with no drag, and also with a drag that names no card.
    EXPECT_EQ(getHoverBackgroundFrame(board), 0);
    board.drag = DragState{};
    board.drag->position = {40.f, 80.f};
    EXPECT_EQ(getHoverBackgroundFrame(board), 0);
}

TEST_F(HoverFrame, InventoryCardOverEachArea)
{
    const sf::Vector2f mainCard{40.f, 80.f};
    const sf::Vector2f healthBar{60.f, 160.f};
    const sf::Vector2f discard{100.f, 100.f};
    const sf::Vector2f nowhere{5.f, 10.f};
    EXPECT_EQ(dragSlotTo(0, mainCard), 1); // loaded pistol on a monster
    EXPECT_EQ(dragSlotTo(1, mainCard), 2); // an empty one does nothing
    EXPECT_EQ(dragSlotTo(2, healthBar), 4);
    EXPECT_EQ(dragSlotTo(0, healthBar), 5);
    EXPECT_EQ(dragSlotTo(0, discard), 3);
    EXPECT_EQ(dragSlotTo(0, nowhere), 0);
    // With the main card gone, the same drop reads as one without effect, frame 2.
    board.mainCard.reset();
    EXPECT_EQ(dragSlotTo(0, mainCard), 2);
}

TEST_F(HoverFrame, InventoryCardOverAnotherSlotSkipsItsOwn)
{
    // Points five units to the right of the positions rowCardPosition gives for slots 0 and 1 in
    // the row at y 190.
    const sf::Vector2f slot0 = rowCardPosition(0, 190.f) + sf::Vector2f(5.f, 0.f);
    const sf::Vector2f slot1 = rowCardPosition(1, 190.f) + sf::Vector2f(5.f, 0.f);
    EXPECT_EQ(dragSlotTo(2, slot0), 7); // a herb does nothing to a pistol
    EXPECT_EQ(dragSlotTo(0, slot0), 0); // over its own slot
    board.inventory[2] = getCardById(CardId::Ammo);
    EXPECT_EQ(dragSlotTo(2, slot1), 8); // ammo into the empty pistol
    // Emptying slot 1 makes it no target, even for a card that could act on it.
    board.inventory[1].reset();
    EXPECT_EQ(dragSlotTo(0, slot1), 0); // an empty slot is no target
}

TEST_F(HoverFrame, MainCardOverDiscardOrInventory)
{
    // The main card over the discard gets 3, the same frame as an inventory card there.
    EXPECT_EQ(dragMainCardTo({100.f, 100.f}), 3);
    board.canTakeMainCard = true;
    EXPECT_EQ(dragMainCardTo({60.f, 200.f}), 12);
    // The health bar overlaps the inventory area and is no target here.
    EXPECT_EQ(dragMainCardTo({60.f, 160.f}), 12);
    // When the main card cannot be taken, the inventory area shows 13 instead of 12. Over the main
    // card's own spot the frame is 0.
    board.canTakeMainCard = false;
    EXPECT_EQ(dragMainCardTo({60.f, 200.f}), 13);
    EXPECT_EQ(dragMainCardTo({40.f, 80.f}), 0);
}

} // namespace
