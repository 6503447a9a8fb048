/*
 * Checks yiv::AnimatedView's camera shake and its zoom, move and rotation tweens. Each test feeds
 * frames of known length through frameOf and compares the view's centre, size and rotation with
 * values traced by hand. The views start at 128 × 228, centred on (64, 114), so each expected
 * centre is that base plus an offset from the shake table, scaled by amplitude and easing.
 */
#include "framework/AnimatedView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// The elapsed time and deltaTime carry the same value, so a test can state a frame's length once.
yiv::FrameTime frameOf(float seconds)
{
    yiv::FrameTime time;
    time.elapsed = sf::seconds(seconds);
    time.deltaTime = seconds;
    return time;
}

yiv::AnimatedView boardCamera()
{
    yiv::AnimatedView view({0.f, 0.f, 1.f, 1.f}, {128.f, 228.f});
    view.setCenter({64.f, 114.f});
    return view;
}

void expectCentre(const yiv::AnimatedView& view, sf::Vector2f expected)
{
    EXPECT_NEAR(view.getView().getCenter().x, expected.x, 1e-4f);
    EXPECT_NEAR(view.getView().getCenter().y, expected.y, 1e-4f);
}

} // namespace

TEST(AnimatedView, ShakeWalksTheOffsetTableByPeriod)
{
    yiv::AnimatedView view = boardCamera();
    // Shake period 0.02 s with amplitude 5. After frames of 0.05 s, the elapsed times 0.05, 0.10,
    // 0.15 and 0.20 divided by the period give 2.5, 5, 7.5 and 10, so the table entries used are
    // 2, 5, 7 and 10.
    view.shake(sf::microseconds(200000), 5.f, yiv::constantEasing, sf::microseconds(20000));
    // Table entries 2, 5, 7 and 10 at elapsed 0.05, 0.10, 0.15 and 0.20, times
    // the amplitude.
    const std::vector<sf::Vector2f> offsets = {{-1.5f, -5.f}, {-1.f, 1.5f}, {1.f, 2.5f}, {2.f, 3.f}};
    for (const sf::Vector2f offset : offsets)
    {
        ASSERT_TRUE(view.isShaking());
        view.update(frameOf(0.05f));
        expectCentre(view, sf::Vector2f(64.f, 114.f) + offset);
    }
    // At 0.20 s the 0.2 s duration is used up, so shaking has ended, yet that frame's centre above
    // still carried the offset.
    EXPECT_FALSE(view.isShaking()) << "the frame that uses up the time still shook";
    view.update(frameOf(0.05f));
    expectCentre(view, {64.f, 114.f});
}

TEST(AnimatedView, ShakeDuringAShakeIsDroppedAndALaterOneRunsInFull)
{
    yiv::AnimatedView view = boardCamera();
    view.shake(sf::seconds(0.2f), 5.f, yiv::constantEasing, sf::seconds(0.02f));
    view.update(frameOf(0.1f));
    // This second shake starts while the first is running and is ignored, so the next frame still
    // uses amplitude 5.
    view.shake(sf::seconds(0.2f), 50.f, yiv::constantEasing, sf::seconds(0.02f));
    view.update(frameOf(0.01f));
    // Still the first shake: entry 5 at 0.11 s, amplitude 5.
    expectCentre(view, sf::Vector2f(64.f, 114.f) + sf::Vector2f(-0.2f, 0.3f) * 5.f);

    // This frame brings the total to 0.21 s, past the 0.2 s the first shake lasts.
    view.update(frameOf(0.1f));
    ASSERT_FALSE(view.isShaking());
    view.shake(sf::seconds(0.2f), 10.f, yiv::constantEasing, sf::seconds(0.02f));
    view.update(frameOf(0.01f));
    // This shake starts at elapsed 0.01 s, and 0.01 / 0.02 rounds down to entry 0, scaled by the
    // new amplitude of 10.
    expectCentre(view, sf::Vector2f(64.f, 114.f) + sf::Vector2f(0.2f, -0.6f) * 10.f);
}

TEST(AnimatedView, AnotherViewportKeepsTheRunningShakeAndZoom)
{
    yiv::AnimatedView view = boardCamera();
    view.shake(sf::seconds(0.2f), 5.f, yiv::constantEasing, sf::seconds(0.02f));
    // The second argument is the change in zoom: size factor 1 + change × eased time, which after
    // 0.1 s of a 1 s linear tween is 1.1.
    view.startZoom(1.f, 1.f, sf::seconds(1.f), yiv::linearEasing);
    view.update(frameOf(0.05f));

    const sf::FloatRect moved(0.25f, 0.f, 0.5f, 1.f);
    view.setViewport(moved);
    EXPECT_EQ(view.getView().getViewport(), moved);
    // The viewport set between frames survives the next update, as do the running shake and zoom.
    view.update(frameOf(0.05f));
    EXPECT_EQ(view.getView().getViewport(), moved);
    // Entry 5 of the table at 0.10 s, and a tenth of the zoom.
    expectCentre(view, sf::Vector2f(64.f, 114.f) + sf::Vector2f(-0.2f, 0.3f) * 5.f);
    EXPECT_NEAR(view.getView().getSize().x, 128.f * 1.1f, 1e-3f);
}

TEST(AnimatedView, EasingScalesTheShake)
{
    yiv::AnimatedView view = boardCamera();
    view.shake(sf::seconds(1.f), 10.f, yiv::linearEasing, sf::seconds(1.f));
    // With a period of 1 s, time 0.25 s still uses entry 0, and linear easing scales it by 0.25.
    view.update(frameOf(0.25f));
    expectCentre(view, sf::Vector2f(64.f, 114.f) + sf::Vector2f(0.2f, -0.6f) * 10.f * 0.25f);
}

TEST(AnimatedView, IdleUpdatesKeepTheBaseCentreAndDegenerateShakesDoNoHarm)
{
    yiv::AnimatedView unplaced({0.f, 0.f, 1.f, 1.f}, {128.f, 228.f});
    EXPECT_EQ(unplaced.getView().getCenter(), sf::Vector2f(64.f, 114.f));
    // Before setCenter, the animated centre (0, 0) replaces the default centre (64, 114) at the
    // first update.
    unplaced.update(frameOf(0.016f));
    EXPECT_EQ(unplaced.getView().getCenter(), sf::Vector2f(0.f, 0.f))
        << "the animated centre starts at the origin";

    yiv::AnimatedView view = boardCamera();
    // A zero duration ends the shake at once, and the next update leaves the centre alone.
    view.shake(sf::Time::Zero, 5.f, yiv::constantEasing, sf::seconds(0.02f));
    EXPECT_FALSE(view.isShaking());
    view.update(frameOf(0.016f));
    EXPECT_EQ(view.getView().getCenter(), sf::Vector2f(64.f, 114.f));

    // A zero period makes every frame use entry 0: at 0.5 s the offset is entry 0 times 5.
    view.shake(sf::seconds(1.f), 5.f, yiv::constantEasing, sf::Time::Zero);
    view.update(frameOf(0.5f));
    expectCentre(view, sf::Vector2f(64.f, 114.f) + sf::Vector2f(0.2f, -0.6f) * 5.f);

    yiv::AnimatedView noEasing = boardCamera();
    noEasing.shake(sf::seconds(1.f), 5.f, yiv::Easing(), sf::seconds(0.1f));
    // An empty Easing is only called at update time, where std::function throws
    // std::bad_function_call.
    EXPECT_THROW(noEasing.update(frameOf(0.1f)), std::bad_function_call);
}

TEST(AnimatedView, ZoomMoveAndRotationTweens)
{
    yiv::AnimatedView view = boardCamera();
    // The zoom change of -0.5 over 1 s reaches 1 - 0.5 × 0.25 = 0.875 of the size after 0.25 s.
    view.startZoom(1.f, -0.5f, sf::seconds(1.f), yiv::linearEasing);
    // The move adds (10, -20) over 0.5 s, so at 0.25 s the centre is (64 + 5, 114 - 10) = (69,
    // 104).
    view.startMove({64.f, 114.f}, {10.f, -20.f}, sf::seconds(0.5f), yiv::linearEasing);
    // The rotation adds 20° over 1 s, so 350 becomes 355 at 0.25 s.
    view.startRotation(350.f, 20.f, sf::seconds(1.f), yiv::linearEasing);

    view.update(frameOf(0.25f));
    EXPECT_NEAR(view.getView().getSize().x, 128.f * 0.875f, 1e-3f);
    expectCentre(view, {69.f, 104.f});
    EXPECT_NEAR(view.getView().getRotation(), 355.f, 1e-3f);

    // Five more frames bring the total to 1.5 s, past the end of every tween, so each stays at its
    // final value.
    for (int frame = 0; frame < 5; ++frame)
        view.update(frameOf(0.25f));
    // Scaling 128 × 228 by 0.5 gives 64 × 114.
    EXPECT_EQ(view.getView().getSize(), sf::Vector2f(64.f, 114.f)) << "halved, and it stays halved";
    expectCentre(view, {74.f, 94.f});
    // 350 + 20 = 370, reported as 10.
    EXPECT_NEAR(view.getView().getRotation(), 10.f, 1e-3f) << "wrapped into one turn";
}
