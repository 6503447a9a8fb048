#include "framework/Letterbox.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const sf::Vector2f board{128.f, 228.f};

TEST(Letterbox, FillsTheLimitingSideAndCentresTheOther)
{
    struct Case
    {
        sf::Vector2f logical;
        sf::Vector2f target;
        bool fillsWidth;
        float unit;
        sf::Vector2f offset;
    };
    const Case cases[] = {
        {board, {1280.f, 720.f}, false, 3.15789f, {437.895f, 0.f}},
        {board, {600.f, 1200.f}, true, 4.6875f, {0.f, 65.625f}},
        {board, {256.f, 456.f}, true, 2.f, {0.f, 0.f}},
        // A whole card in the gallery's canvas.
        {{76.f, 114.f}, {152.f, 300.f}, true, 2.f, {0.f, 36.f}},
        // A target with a side of zero: no division by zero, nothing infinite.
        {board, {0.f, 0.f}, true, 0.f, {0.f, 0.f}},
        {board, {0.f, 500.f}, true, 0.f, {0.f, 250.f}},
        {board, {800.f, 0.f}, false, 0.f, {400.f, 0.f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.target.x << "x" << c.target.y);
        const yiv::Letterbox box = yiv::fitLetterbox(c.logical, c.target);
        EXPECT_EQ(box.fillsWidth, c.fillsWidth);
        EXPECT_NEAR(box.unit, c.unit, 1e-3);
        EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3);
        EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3);
        EXPECT_NEAR(box.toTargetLength(10.f), 10.f * box.unit, 1e-3);
        const sf::FloatRect viewport = box.getViewport();
        EXPECT_TRUE(std::isfinite(viewport.left) && std::isfinite(viewport.top) &&
                    std::isfinite(viewport.width) && std::isfinite(viewport.height));
    }
}

// Odd sizes, portrait and landscape, so that no unit or offset comes out whole.
TEST(Letterbox, TargetToLogicalAndBackIsThePointItself)
{
    for (const sf::Vector2f target :
         {sf::Vector2f(1281.f, 719.f), sf::Vector2f(719.f, 1281.f), sf::Vector2f(333.f, 777.f),
          sf::Vector2f(1001.f, 457.f), sf::Vector2f(127.f, 229.f)})
    {
        SCOPED_TRACE(testing::Message() << target.x << "x" << target.y);
        const yiv::Letterbox box = yiv::fitLetterbox(board, target);
        // Points in the bars too, and beyond the target, as a dragged pointer may be.
        for (float x = -37.f; x <= target.x + 37.f; x += 53.f)
        {
            for (float y = -41.f; y <= target.y + 41.f; y += 59.f)
            {
                const sf::Vector2f back = box.toTarget(box.toLogical({x, y}));
                EXPECT_NEAR(back.x, x, 2e-3f) << y;
                EXPECT_NEAR(back.y, y, 2e-3f) << x;
            }
        }

        // The board touches the filled sides and is centred between the others,
        // and the viewport is where those corners are.
        const sf::Vector2f topLeft = box.toTarget({0.f, 0.f});
        const sf::Vector2f bottomRight = box.toTarget(board);
        EXPECT_NEAR(topLeft.x, target.x - bottomRight.x, 2e-3f);
        EXPECT_NEAR(topLeft.y, target.y - bottomRight.y, 2e-3f);
        EXPECT_NEAR(box.fillsWidth ? bottomRight.x : bottomRight.y, box.fillsWidth ? target.x : target.y,
                    2e-3f);
        const sf::FloatRect viewport = box.getViewport();
        EXPECT_NEAR(viewport.left * target.x, topLeft.x, 2e-3f);
        EXPECT_NEAR(viewport.top * target.y, topLeft.y, 2e-3f);
        EXPECT_NEAR((viewport.left + viewport.width) * target.x, bottomRight.x, 2e-3f);
        EXPECT_NEAR((viewport.top + viewport.height) * target.y, bottomRight.y, 2e-3f);
    }
}

} // namespace
