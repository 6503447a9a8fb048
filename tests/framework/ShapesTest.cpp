/*
 * Tests hit testing and movement of yiv::Circle and yiv::Rect, and Circle::drawFilled drawing into
 * a yiv::Window. A circle holds a point only strictly inside its radius, while a rectangle holds
 * all four edges and rejects NaN coordinates. Both shapes move through the yiv::Object base.
 */
#include "framework/Circle.hpp"
#include "framework/Rect.hpp"
#include "framework/Window.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <limits>

struct ContainsCase
{
    sf::Vector2f point;
    bool inside;
};

TEST(Circle, ContainsIsStrictAtTheRim)
{
    const yiv::Circle circle({0.f, 0.f}, 10.f);
    // (7,7) is at a squared distance of 98 < 100, so it is inside; (7.1,7.1) is at 100.82 > 100,
    // so it is outside.
    for (const ContainsCase& c : {ContainsCase{{10.f, 0.f}, false}, ContainsCase{{9.99f, 0.f}, true},
                                  ContainsCase{{0.f, -10.f}, false}, ContainsCase{{7.f, 7.f}, true},
                                  ContainsCase{{7.1f, 7.1f}, false}})
        EXPECT_EQ(circle.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST(Circle, ZeroRadiusContainsNothingNotEvenItsCentre)
{
    // The centre is at distance 0, which is not strictly less than a radius of 0.
    const yiv::Circle circle({5.f, 5.f}, 0.f);
    EXPECT_FALSE(circle.contains({5.f, 5.f}));
}

TEST(Rect, ContainsIsInclusiveOnEveryEdge)
{
    const yiv::Rect rect(6.f, 27.f, 76.f, 114.f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Left 6 plus width 76 gives the right edge at 82, and top 27 plus height 114 gives the bottom
    // at 141. Every comparison with NaN is false, so NaN points are outside.
    for (const ContainsCase& c : {ContainsCase{{6.f, 27.f}, true}, ContainsCase{{82.f, 141.f}, true},
                                  ContainsCase{{82.f, 27.f}, true}, ContainsCase{{6.f, 141.f}, true},
                                  ContainsCase{{5.99f, 27.f}, false}, ContainsCase{{82.01f, 50.f}, false},
                                  ContainsCase{{50.f, 141.01f}, false}, ContainsCase{{nan, 50.f}, false},
                                  ContainsCase{{50.f, nan}, false}})
        EXPECT_EQ(rect.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST(Rect, ZeroWidthContainsOnlyItsLeftEdge)
{
    // With width 0 the left and right edges are both at x = 3.
    const yiv::Rect rect(3.f, 0.f, 0.f, 10.f);
    EXPECT_TRUE(rect.contains({3.f, 0.f}));
    EXPECT_TRUE(rect.contains({3.f, 10.f}));
    EXPECT_FALSE(rect.contains({3.001f, 5.f}));
    EXPECT_FALSE(rect.contains({3.f, 10.01f}));
}

TEST(Shapes, MoveAddsTheOffsetThroughTheBase)
{
    yiv::Circle circle({3.f, 4.f}, 1.f);
    yiv::Rect rect(3.f, 4.f, 1.f, 1.f);
    // Each shape is moved through a base pointer, so the offset is applied by Object.
    for (yiv::Object* shape : {static_cast<yiv::Object*>(&circle), static_cast<yiv::Object*>(&rect)})
    {
        shape->move({1.f, -2.f});
        EXPECT_EQ(shape->getPosition(), sf::Vector2f(4.f, 2.f));
    }
    // The size survives the move, so the far corner (1,1) is still on the inclusive edge.
    rect.setPosition({0.f, 0.f});
    EXPECT_TRUE(rect.contains({1.f, 1.f}));
}

TEST(Circle, DrawFilledBlendsOneDiscThroughTheView)
{
    yiv::Window window(yiv::WindowConfig{{40, 40}, "t", false});
    window.renderWindow.clear(sf::Color::Black);
    // Red at alpha 128 over black blends to a red of about 128.
    yiv::Circle({20.f, 20.f}, 10.f).drawFilled(window, sf::Color(255, 0, 0, 128));
    sf::Texture capture;
    capture.create(40, 40);
    // The window contents are copied into a texture, so pixels can be read back before any display
    // call.
    capture.update(window.renderWindow);
    const sf::Image image = capture.copyToImage();
    const sf::Color centre = image.getPixel(20, 20);
    EXPECT_NEAR(centre.r, 128, 2);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(image.getPixel(2, 2), sf::Color::Black);
    // (20,8) is 12 units above the centre, outside a radius of 10.
    EXPECT_EQ(image.getPixel(20, 8), sf::Color::Black) << "the rim sits at y = 10";
}
