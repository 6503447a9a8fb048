/*
 * Keeps six circular controls in window pixels and a map from each finger to the control it
 * drives. A touch begin points a finger at a control, moves keep that thumb within its circle, and
 * an end returns it to rest; button queries take a thumb inside the circle as one hit. Positions
 * are fixed in pixels, so relayout must follow each window resize.
 */
#include "services/TouchControls.hpp"

#include "services/VirtualScreenSize.hpp"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float buttonRadius = 10.f; // board units

sf::Vector2f restPosition(const TouchControl& control)
{
    const yiv::Circle& area = control.area;
    // A button rests outside its own circle, so the rest position is never a hit.
    return control.isStick == 1 ? area.position : area.position - sf::Vector2f(area.radius, area.radius);
}

TouchControl makeButton(const yiv::Letterbox& box, sf::Vector2f logicalCentre)
{
    // buttonRadius is in board units, so a button grows with the letterbox's scale just as its
    // centre moves with it.
    TouchControl control{yiv::Circle(box.toTarget(logicalCentre), box.toTargetLength(buttonRadius)), {}, 0};
    control.thumb = restPosition(control);
    return control;
}

TouchControl makeSpare()
{
    // Centred at (-1, -1) with radius 0.5, a spare lies wholly at negative coordinates.
    TouchControl control{yiv::Circle({-1.f, -1.f}, 0.5f), {}, 0};
    control.thumb = restPosition(control);
    return control;
}

TouchControl makePointerArea(sf::Vector2u resolution)
{
    const float w = static_cast<float>(resolution.x);
    const float h = static_cast<float>(resolution.y);
    // Centred on the top-left corner with the diagonal as radius, it holds the whole window.
    return TouchControl{yiv::Circle({0.f, 0.f}, std::sqrt(w * w + h * h)), {0.f, 0.f}, 1};
}

} // namespace

TouchControls::TouchControls(const VideoSettings& video)
{
    controls[Spare1] = makeSpare();
    controls[Spare2] = makeSpare();
    relayout(video.resolution);
}

void TouchControls::handleEvent(const sf::Event& event)
{
    switch (event.type)
    {
    case sf::Event::TouchBegan:
    {
        const sf::Vector2f point(static_cast<float>(event.touch.x), static_cast<float>(event.touch.y));
        // Every control under the finger takes the point; the finger drives the last.
        for (std::size_t index = 0; index < controls.size(); ++index)
        {
            if (controls[index].area.contains(point))
            {
                controls[index].thumb = point;
                fingerToControl[event.touch.finger] = index;
            }
        }
        break;
    }
    case sf::Event::TouchMoved:
    {
        const auto found = fingerToControl.find(event.touch.finger);
        if (found == fingerToControl.end())
            break;
        TouchControl& control = controls[found->second];
        const sf::Vector2f point(static_cast<float>(event.touch.x), static_cast<float>(event.touch.y));
        const sf::Vector2f centre = control.area.position;
        const sf::Vector2f delta = point - centre;
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // The thumb stays on or within the circle: for a 10-pixel circle centred at (50, 50), a
        // finger at (80, 50) puts the thumb at (60, 50); a finger on the centre gives a zero delta
        // and leaves the thumb at the centre.
        const float distance = std::clamp(length, 0.f, control.area.radius);
        const sf::Vector2f direction = length > 0.f ? delta / length : delta;
        control.thumb = centre + direction * distance;
        break;
    }
    case sf::Event::TouchEnded:
    {
        const auto found = fingerToControl.find(event.touch.finger);
        if (found == fingerToControl.end())
            break;
        TouchControl& control = controls[found->second];
        control.thumb = restPosition(control);
        // Erasing the finger makes its later moves ignored until it begins again.
        fingerToControl.erase(found);
        break;
    }
    default:
        break;
    }
}

void TouchControls::reset()
{
    for (TouchControl& control : controls)
        control.thumb = restPosition(control);
}

void TouchControls::relayout(const sf::Vector2u& resolution)
{
    // The buttons sit on the icons the board draws along its top, wherever
    // the letterbox puts the board.
    const yiv::Letterbox box = fitVirtualScreen(resolution);
    // Centres at 10, 64 and 118 of the 128-unit-wide board; 64 is its middle, and the others are
    // 10 units in from each side.
    controls[BackButton] = makeButton(box, {10.f, 11.f});
    controls[PointerArea] = makePointerArea(resolution);
    controls[TutorialButton] = makeButton(box, {64.f, 11.f});
    controls[GalleryButton] = makeButton(box, {118.f, 11.f});
}

sf::Vector2f TouchControls::getStickOffset() const
{
    const TouchControl& pointer = controls[PointerArea];
    return pointer.thumb - pointer.area.position;
}

bool TouchControls::isBackButtonPressed()
{
    return consumeButtonHit(controls[BackButton]);
}

bool TouchControls::isTutorialButtonPressed()
{
    return consumeButtonHit(controls[TutorialButton]);
}

bool TouchControls::isGalleryButtonPressed()
{
    return consumeButtonHit(controls[GalleryButton]);
}

bool TouchControls::consumeButtonHit(TouchControl& control)
{
    const sf::Vector2f pixel(std::trunc(control.thumb.x), std::trunc(control.thumb.y));
    if (!control.area.contains(pixel))
        return false;
    control.thumb = restPosition(control);
    return true;
}

sf::Event mouseEventAsTouch(const sf::Event& event, bool leftButtonDown)
{
    auto touch = [](sf::Event::EventType type, int x, int y)
    {
        sf::Event result;
        result.type = type;
        result.touch = {0, x, y};
        return result;
    };
    switch (event.type)
    {
    case sf::Event::MouseButtonPressed:
        return touch(sf::Event::TouchBegan, event.mouseButton.x, event.mouseButton.y);
    case sf::Event::MouseButtonReleased:
        return touch(sf::Event::TouchBegan, 0, 0);
    case sf::Event::MouseMoved:
        return leftButtonDown ? touch(sf::Event::TouchMoved, event.mouseMove.x, event.mouseMove.y) : event;
    default:
        return event;
    }
}
