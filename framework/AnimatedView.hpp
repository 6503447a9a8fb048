#pragma once

#include "framework/FrameTime.hpp"
#include "framework/TweenChannel.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

namespace yiv
{

// A 2D camera whose centre, zoom and rotation can be tweened and which can
// shake. The owner calls update once per frame and draws through getView().
class AnimatedView
{
public:
    // The view shows `size` logical units, centred on size / 2, in the given
    // viewport. The animated centre starts at (0, 0): call setCenter before
    // the first update.
    AnimatedView(const sf::FloatRect& viewport, const sf::Vector2f& size);

    void setCenter(const sf::Vector2f& centre);
    // Moves the view to another part of the target, for a target that changed
    // its size; a running tween or shake goes on.
    void setViewport(const sf::FloatRect& viewport);
    const sf::View& getView() const { return view; }

    // Shakes the view by up to `amplitude` units per axis, stepping through a
    // fixed table of offsets every `period`. Ignored while a shake runs.
    void shake(sf::Time duration, float amplitude, Easing easing, sf::Time period);
    bool isShaking() const { return shakeChannel.isRunning(); }

    // Tween the centre from `from` by `delta`, the zoom factor of the view's
    // constructed size, and the rotation in degrees.
    void startMove(const sf::Vector2f& from, const sf::Vector2f& delta, sf::Time duration, Easing easing);
    void startZoom(float from, float delta, sf::Time duration, Easing easing);
    void startRotation(float fromDegrees, float deltaDegrees, sf::Time duration, Easing easing);

    // Advances the running tweens by the frame and re-centres the view.
    void update(const FrameTime& time);

private:
    TweenChannel<sf::Vector2f> moveChannel;
    TweenChannel<float> zoomChannel;
    // SFML 2.5 keeps angles as float degrees.
    TweenChannel<float> rotationChannel;
    // Its delta holds the amplitude in both components.
    TweenChannel<sf::Vector2f> shakeChannel;
    float shakePeriod = 0.f;
    sf::View view;
    sf::View defaultView;
    sf::Vector2f baseCentre;
    sf::Vector2f shakeOffset;
};

} // namespace yiv
