/*
 * Drives a camera whose centre, zoom and rotation each follow a tween channel, and whose shake
 * picks offsets from a fixed table. The start methods only arm a channel. update advances each
 * running channel by the frame, adds the current shake offset to the moved centre and writes the
 * result into the view. Changes therefore show only after the next update.
 */
#include "framework/AnimatedView.hpp"

#include <array>
#include <cmath>
#include <cstddef>

namespace yiv
{

namespace
{

struct Offset
{
    float x;
    float y;
};

constexpr std::array<Offset, 20> shakeOffsets = {{
    {0.2f, -0.6f}, {-1.0f, 0.5f},  {-0.3f, -1.0f}, {0.5f, -1.0f}, {-0.8f, -0.7f},
    {-0.2f, 0.3f}, {-0.6f, -0.6f}, {0.2f, 0.5f},   {0.5f, -0.2f}, {1.0f, -0.6f},
    {0.4f, 0.6f},  {0.5f, 0.7f},   {-1.0f, -1.0f}, {0.6f, 0.5f},  {0.3f, 0.7f},
    {0.3f, -0.7f}, {-0.2f, -0.7f}, {-0.1f, -0.3f}, {-0.2f, 0.1f}, {-0.1f, 0.6f},
}};

// The table entry held at `elapsed` seconds into a shake. A period that is
// not positive holds the first entry rather than dividing by zero.
std::size_t shakeIndex(float elapsed, float period)
{
    // The test is written negated so that a NaN period also returns 0.
    if (!(period > 0.f))
        return 0;
    const float steps = std::trunc(elapsed / period);
    // A negative or overflowing step count also falls back to the first entry.
    if (!std::isfinite(steps) || steps < 0.f)
        return 0;
    // fmod wraps the step count around the table: at a 0.25 s period, 5.5 s is step 22, which
    // gives entry 2.
    return static_cast<std::size_t>(std::fmod(steps, static_cast<float>(shakeOffsets.size())));
}

} // namespace

AnimatedView::AnimatedView(const sf::FloatRect& viewport, const sf::Vector2f& size)
{
    defaultView.setSize(size);
    defaultView.setCenter(size / 2.f);
    defaultView.setViewport(viewport);
    // The working view starts as a copy, while defaultView keeps the constructed size that zoom
    // scales.
    view = defaultView;
}

void AnimatedView::setCenter(const sf::Vector2f& centre)
{
    baseCentre = centre;
    // baseCentre keeps the centre for update, which adds the shake on top of it.
    view.setCenter(centre);
}

void AnimatedView::setViewport(const sf::FloatRect& viewport)
{
    defaultView.setViewport(viewport);
    view.setViewport(viewport);
}

void AnimatedView::shake(sf::Time duration, float amplitude, Easing easing, sf::Time period)
{
    if (shakeChannel.isRunning())
        return;
    shakeChannel.start({}, {amplitude, amplitude}, duration, std::move(easing));
    // The period is kept in seconds, so 50 ms becomes 0.05.
    shakePeriod = static_cast<float>(period.asMicroseconds()) / 1000000.f;
}

void AnimatedView::startMove(const sf::Vector2f& from, const sf::Vector2f& delta, sf::Time duration,
                             Easing easing)
{
    moveChannel.start(from, delta, duration, std::move(easing));
}

void AnimatedView::startZoom(float from, float delta, sf::Time duration, Easing easing)
{
    zoomChannel.start(from, delta, duration, std::move(easing));
}

void AnimatedView::startRotation(float fromDegrees, float deltaDegrees, sf::Time duration, Easing easing)
{
    rotationChannel.start(fromDegrees, deltaDegrees, duration, std::move(easing));
}

void AnimatedView::update(const FrameTime& time)
{
    if (moveChannel.isRunning())
    {
        const float e = moveChannel.advance(time);
        // Only baseCentre moves here; it reaches the view, with the shake added, at the end of
        // update.
        baseCentre = moveChannel.from + moveChannel.delta * e;
    }
    if (zoomChannel.isRunning())
    {
        const float e = zoomChannel.advance(time);
        // A zoom factor of 2 shows twice the constructed size, which zooms out.
        view.setSize(defaultView.getSize() * (zoomChannel.from + zoomChannel.delta * e));
    }
    if (rotationChannel.isRunning())
    {
        const float e = rotationChannel.advance(time);
        view.setRotation(rotationChannel.from + rotationChannel.delta * e);
    }

    // Reset every frame, so the view settles back on baseCentre once the shake ends.
    shakeOffset = {};
    if (shakeChannel.isRunning())
    {
        const float e = shakeChannel.advance(time);
        const Offset& offset = shakeOffsets[shakeIndex(shakeChannel.elapsed, shakePeriod)];
        // The value that advance returns scales the table offset by the amplitude kept in delta.
        shakeOffset = {e * offset.x * shakeChannel.delta.x, e * offset.y * shakeChannel.delta.y};
    }
    view.setCenter(baseCentre + shakeOffset);
}

} // namespace yiv
