/*
 * Checks TouchControls: its buttons and pointer area are laid out from the letterbox that fits the
 * 128x228 logical screen into the resolution, relayout matches a fresh build at the new size, and
 * mouse events turned into touches drive it. Each finger is tracked from its touch-began. The
 * helpers build raw sf::Event values and check circles and points within 1e-3.
 */
#include "services/TouchControls.hpp"

#include "services/VirtualScreenSize.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

VideoSettings videoOf(unsigned width, unsigned height)
{
    VideoSettings video;
    video.resolution = {width, height};
    return video;
}

// Touch event for one finger at a window pixel.
sf::Event touch(sf::Event::EventType type, unsigned finger, int x, int y)
{
    sf::Event event;
    event.type = type;
    event.touch = {finger, x, y};
    return event;
}

sf::Event mouseButton(sf::Event::EventType type, int x, int y, sf::Mouse::Button button = sf::Mouse::Left)
{
    sf::Event event;
    event.type = type;
    event.mouseButton = {button, x, y};
    return event;
}

sf::Event mouseMove(int x, int y)
{
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {x, y};
    return event;
}

// Feeds a mouse event the way the play screen does.
void feedMouse(TouchControls& controls, const sf::Event& event, bool leftButtonDown = true)
{
    // mouseEventAsTouch takes leftButtonDown to tell a drag with the left button held from a plain
    // mouse move.
    controls.handleEvent(mouseEventAsTouch(event, leftButtonDown));
}

void expectCircle(const TouchControl& control, sf::Vector2f centre, float radius)
{
    EXPECT_NEAR(control.area.position.x, centre.x, 1e-3);
    EXPECT_NEAR(control.area.position.y, centre.y, 1e-3);
    EXPECT_NEAR(control.area.radius, radius, 1e-3);
}

void expectPoint(sf::Vector2f actual, sf::Vector2f expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Truncates toward zero; at these sizes the truncated point still lies within the circle's radius.
sf::Vector2i centreOf(const TouchControl& control)
{
    return {static_cast<int>(control.area.position.x), static_cast<int>(control.area.position.y)};
}

// The logical screen is a constant of the compiler, so whatever is derived from
// it while the program starts up (here, before any test runs) sees it set,
// whatever order the files are initialised in.
static_assert(VIRTUAL_SCREEN_SIZE.x == 128 && VIRTUAL_SCREEN_SIZE.y == 228);
// Built during static initialisation, before main, to show the letterbox does not depend on other
// files being initialised first.
const yiv::Letterbox letterboxAtStartUp = fitVirtualScreen({1280, 720});

TEST(VirtualScreen, ALetterboxMadeAtStartUpIsSound)
{
    EXPECT_EQ(letterboxAtStartUp.logicalSize, sf::Vector2f(128.f, 228.f));
    // Unit 720 / 228 = 3.158; the board is 128 * 3.158 = 404.2 wide, so offset.x = (1280 - 404.2)
    // / 2 = 437.895.
    EXPECT_NEAR(letterboxAtStartUp.unit, 3.158f, 1e-3f);
    EXPECT_NEAR(letterboxAtStartUp.offset.x, 437.895f, 1e-3f);
}

TEST(TouchControls, LayoutFollowsTheLetterbox)
{
    const TouchControls wide(videoOf(1280, 720));
    const auto& controls = wide.getControls();
    // Back icon at logical 10, 11: x 437.895 + 10 * 3.158 = 469.474, y 11 * 3.158 = 34.737, radius
    // 10 units = 31.579.
    expectCircle(controls[TouchControls::BackButton], {469.474f, 34.737f}, 31.579f);
    expectCircle(controls[TouchControls::TutorialButton], {640.f, 34.737f}, 31.579f);
    expectCircle(controls[TouchControls::GalleryButton], {810.526f, 34.737f}, 31.579f);
    // The pointer area is centred on the window corner with the window diagonal hypot(1280, 720)
    // as radius, so it covers every window point.
    expectCircle(controls[TouchControls::PointerArea], {0.f, 0.f}, 1468.605f);
    // Spare1 sits off-window at -1, -1 with a half-pixel radius.
    expectCircle(controls[TouchControls::Spare1], {-1.f, -1.f}, 0.5f);
    EXPECT_EQ(controls[TouchControls::PointerArea].isStick, 1);
    EXPECT_EQ(wide.getStickOffset(), sf::Vector2f(0.f, 0.f));

    const TouchControls narrow(videoOf(600, 1200));
    // Width limits here: unit 600 / 128 = 4.6875 and y offset (1200 - 228 * 4.6875) / 2 = 65.625,
    // so y = 65.625 + 11 * 4.6875 = 117.1875.
    expectCircle(narrow.getControls()[TouchControls::BackButton], {46.875f, 117.1875f}, 46.875f);

    const TouchControls empty(videoOf(0, 0));
    // A 0x0 resolution must still give finite layout values.
    for (const TouchControl& control : empty.getControls())
    {
        EXPECT_TRUE(std::isfinite(control.area.position.x) && std::isfinite(control.area.position.y));
        EXPECT_TRUE(std::isfinite(control.area.radius));
    }
}

TEST(TouchControls, RelayoutPutsEveryButtonWhereTheNewLetterboxHasItsIcon)
{
    TouchControls controls(videoOf(1280, 720));
    controls.relayout({1920, 1080});
    const auto& moved = controls.getControls();
    // Unit 1080 / 228, the board centred across: the icons at x 10, 64 and 118, y 11.
    expectCircle(moved[TouchControls::BackButton], {704.211f, 52.105f}, 47.368f);
    expectCircle(moved[TouchControls::TutorialButton], {960.f, 52.105f}, 47.368f);
    expectCircle(moved[TouchControls::GalleryButton], {1215.789f, 52.105f}, 47.368f);
    expectCircle(moved[TouchControls::PointerArea], {0.f, 0.f}, std::hypot(1920.f, 1080.f));

    // Exactly as if the program had started at that size.
    const TouchControls fresh(videoOf(1920, 1080));
    for (std::size_t index = 0; index < moved.size(); ++index)
    {
        SCOPED_TRACE(index);
        // Exact float equality: relayout must compute the same way as the constructor, not just
        // close.
        EXPECT_EQ(moved[index].area.position, fresh.getControls()[index].area.position);
        EXPECT_EQ(moved[index].area.radius, fresh.getControls()[index].area.radius);
        EXPECT_EQ(moved[index].thumb, fresh.getControls()[index].thumb);
    }

    // A click on the gallery icon at the new size reaches the gallery button.
    const sf::Vector2i gallery = centreOf(moved[TouchControls::GalleryButton]);
    // Centre of the gallery circle after relayout, so a hit here means the hit test uses the new
    // layout.
    feedMouse(controls, mouseButton(sf::Event::MouseButtonPressed, gallery.x, gallery.y));
    feedMouse(controls, mouseButton(sf::Event::MouseButtonReleased, gallery.x, gallery.y));
    EXPECT_TRUE(controls.isGalleryButtonPressed());
    EXPECT_FALSE(controls.isTutorialButtonPressed());
}

TEST(TouchControls, MouseClickOnTheBackButtonFiresOnceAndThePointerFollowsThePress)
{
    TouchControls controls(videoOf(1280, 720));
    const sf::Vector2i back = centreOf(controls.getControls()[TouchControls::BackButton]);

    feedMouse(controls, mouseButton(sf::Event::MouseButtonPressed, back.x, back.y));
    // The press lands in the pointer area, so the stick offset is the absolute press point, and
    // the release below zeroes it.
    EXPECT_EQ(controls.getStickOffset(), sf::Vector2f(back));
    feedMouse(controls, mouseMove(back.x + 300, back.y + 400));
    expectPoint(controls.getStickOffset(), {back.x + 300.f, back.y + 400.f});
    feedMouse(controls, mouseButton(sf::Event::MouseButtonReleased, back.x, back.y));
    EXPECT_EQ(controls.getStickOffset(), sf::Vector2f(0.f, 0.f));

    // Reading the press clears it, so a second read is false.
    EXPECT_TRUE(controls.isBackButtonPressed());
    EXPECT_FALSE(controls.isBackButtonPressed());
    EXPECT_FALSE(controls.isTutorialButtonPressed());
}

TEST(TouchControls, MouseMovesWithoutTheLeftButtonAreNotTouches)
{
    TouchControls controls(videoOf(1280, 720));
    // This press is fed as a touch and starts the pointer at 300, 300; the move fed with the
    // button up stays a MouseMoved and leaves it there.
    feedMouse(controls, mouseButton(sf::Event::MouseButtonPressed, 300, 300, sf::Mouse::Right));
    feedMouse(controls, mouseMove(500, 500), false);
    EXPECT_EQ(controls.getStickOffset(), sf::Vector2f(300.f, 300.f));
    EXPECT_EQ(mouseEventAsTouch(mouseMove(5, 5), false).type, sf::Event::MouseMoved);
}

TEST(TouchControls, TouchEndedOnAButtonCancelsItsHit)
{
    TouchControls controls(videoOf(1280, 720));
    const sf::Vector2i tutorial = centreOf(controls.getControls()[TouchControls::TutorialButton]);
    controls.handleEvent(touch(sf::Event::TouchBegan, 2, tutorial.x, tutorial.y));
    // A touch that ends on a button withdraws the hit it made on beginning; the second began alone
    // reads as pressed.
    controls.handleEvent(touch(sf::Event::TouchEnded, 2, tutorial.x, tutorial.y));
    EXPECT_FALSE(controls.isTutorialButtonPressed());

    controls.handleEvent(touch(sf::Event::TouchBegan, 2, tutorial.x, tutorial.y));
    EXPECT_TRUE(controls.isTutorialButtonPressed());
}

TEST(TouchControls, ThumbFollowsTheFingerButStaysInsideItsCircle)
{
    TouchControls controls(videoOf(1280, 720));
    const TouchControl& gallery = controls.getControls()[TouchControls::GalleryButton];
    const sf::Vector2i centre = centreOf(gallery);
    controls.handleEvent(touch(sf::Event::TouchBegan, 1, centre.x, centre.y));
    // The finger goes 1000 pixels left; the thumb stops where the line to the finger crosses the
    // rim.
    controls.handleEvent(touch(sf::Event::TouchMoved, 1, centre.x - 1000, centre.y));
    const sf::Vector2f towardFinger =
        sf::Vector2f(centre.x - 1000.f, static_cast<float>(centre.y)) - gallery.area.position;
    const sf::Vector2f onRim =
        gallery.area.position +
        towardFinger * (gallery.area.radius / std::hypot(towardFinger.x, towardFinger.y));
    expectPoint(gallery.thumb, onRim);
    // The left rim, cut to whole pixels, lies outside the circle: no hit.
    EXPECT_FALSE(controls.isGalleryButtonPressed());

    // The pointer area reaches far beyond the window.
    controls.handleEvent(touch(sf::Event::TouchBegan, 3, 10, 600));
    // Finger 3 drags the pointer well outside the window and the offset follows.
    controls.handleEvent(touch(sf::Event::TouchMoved, 3, -40, 900));
    expectPoint(controls.getStickOffset(), {-40.f, 900.f});

    // Unknown fingers are ignored.
    controls.handleEvent(touch(sf::Event::TouchMoved, 9, 1, 1));
    controls.handleEvent(touch(sf::Event::TouchEnded, 9, 1, 1));
    expectPoint(controls.getStickOffset(), {-40.f, 900.f});
}

TEST(TouchControls, ResetKeepsTheFingersControl)
{
    TouchControls controls(videoOf(1280, 720));
    controls.handleEvent(touch(sf::Event::TouchBegan, 0, 200, 300));
    // Reset zeroes the offset but finger 0 still owns the pointer, so its next move and end are
    // applied.
    controls.reset();
    EXPECT_EQ(controls.getStickOffset(), sf::Vector2f(0.f, 0.f));
    controls.handleEvent(touch(sf::Event::TouchMoved, 0, 250, 350));
    expectPoint(controls.getStickOffset(), {250.f, 350.f});
    controls.handleEvent(touch(sf::Event::TouchEnded, 0, 250, 350));
    EXPECT_EQ(controls.getStickOffset(), sf::Vector2f(0.f, 0.f));
}

} // namespace
