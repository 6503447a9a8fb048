#pragma once

#include "framework/Circle.hpp"
#include "services/AppSettings_StorageModel.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

// One on-screen control, in window pixels: its circle, and where it is being touched
// (its rest position when untouched).
struct TouchControl
{
    yiv::Circle area;
    sf::Vector2f thumb;
    int isStick = 0; // 1 for the pointer area, 0 for buttons
};

// The play screen's on-screen controls: back, how-to-play and gallery buttons along
// the top of the board, a full-window pointer area that reports where the finger or
// the pressed mouse is, and two spare controls off screen that nothing reads. The
// play screen feeds it touch events (the mouse as finger 0); the input controller
// asks it.
class TouchControls
{
public:
    enum Index : std::size_t
    {
        BackButton = 0,
        Spare1 = 1,
        Spare2 = 2,
        PointerArea = 3,
        TutorialButton = 4,
        GalleryButton = 5,
    };

    explicit TouchControls(const VideoSettings& video);

    // Acts on TouchBegan, TouchMoved and TouchEnded; ignores every other event.
    void handleEvent(const sf::Event& event);

    // Every thumb back to its rest position; fingers keep their controls.
    void reset();

    // Lays out the three buttons and the pointer area for a new window size, in the
    // new letterbox; their thumbs go back to rest and fingers keep their controls.
    void relayout(const sf::Vector2u& resolution);

    // The pointer position in window pixels while pressed, (0, 0) otherwise.
    sf::Vector2f getStickOffset() const;

    // One-shot queries: a hit is remembered until it is asked for once.
    bool isBackButtonPressed();
    bool isTutorialButtonPressed();
    bool isGalleryButtonPressed();

    const std::array<TouchControl, 6>& getControls() const { return controls; }

private:
    bool consumeButtonHit(TouchControl& control);

    std::array<TouchControl, 6> controls;
    std::map<std::uint32_t, std::size_t> fingerToControl;
};

// The mouse as finger 0, as the play screen feeds it: the press of any button is a
// touch at the mouse, a move while the left button is down a touch move, and the
// release of any button a touch at (0, 0), which leaves the pointer area reading
// "released". Every other event comes back unchanged.
sf::Event mouseEventAsTouch(const sf::Event& event, bool leftButtonDown);
