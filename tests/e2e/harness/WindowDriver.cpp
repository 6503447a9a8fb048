/*
 * Finds and drives an X window for end-to-end tests. waitForWindow searches the window tree by
 * title until a viewable match appears. The resulting driver keeps only the display connection and
 * a window id, so every position, size and picture is asked of the server afresh. Input is faked
 * through XTest in root coordinates, worked out from the window's current position, and each
 * request is followed by XSync so the server has handled it before the next step or pause.
 * waitUntil is the shared polling loop behind the window search, the move to the corner and the
 * picture waits.
 */
#include "e2e/harness/WindowDriver.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <bit>
#include <cstdint>
#include <thread>
#include <vector>

namespace e2e
{

namespace
{

using namespace std::chrono_literals;

// Time for a program that polls once a frame to see one input step.
constexpr auto inputStepPause = 60ms;

// Xlib's default handler ends the process on any error, and a window that
// vanishes between two requests is an ordinary event here.
int ignoreXError(Display*, XErrorEvent*)
{
    // Returning here lets the failing Xlib call report its own failure, which the callers check.
    return 0;
}

void installErrorHandler()
{
    // A function-local static runs the installation once, even when several drivers are created.
    static const bool installed = (XSetErrorHandler(ignoreXError), true);
    (void)installed;
}

std::string windowTitle(Display* display, Window window)
{
    // The UTF-8 _NET_WM_NAME is tried first; the legacy WM_NAME read through XFetchName is only
    // the fallback.
    const Atom utf8Name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    // At most 1024 32-bit units, i.e. 4096 bytes, of the title are read.
    if (XGetWindowProperty(display, window, utf8Name, 0, 1024, False, utf8String, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr)
    {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr)
    {
        title = name;
        XFree(name);
    }
    return title;
}

std::optional<Window> findViewableWindow(Display* display, Window parent, const std::string& title)
{
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A window that vanished makes the query fail, which counts as no match in that subtree.
    if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    // This is a depth-first search in the order XQueryTree returns children, stopping at the first
    // match. Non-matching children are searched too, which reaches a client window nested inside
    // another window.
    for (unsigned i = 0; i < count && !found; ++i)
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && windowTitle(display, children[i]) == title)
            found = children[i];
        else
            found = findViewableWindow(display, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// The colour channel of a pixel under one of the visual's masks, as 0..255.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    // The shift and the maximum come from the mask. A 5-bit red mask 0xF800 gives shift 11 and
    // maximum 31, so a raw value of 31 maps to 255 and 16 maps to 16 × 255 / 31 = 131.
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

} // namespace

std::optional<WindowDriver> WindowDriver::waitForWindow(Display* display, const std::string& title,
                                                        std::chrono::milliseconds timeout,
                                                        const std::function<bool()>& keepWaiting)
{
    installErrorHandler();
    std::optional<WindowDriver> driver;
    // The overall result of waitUntil is not needed: the driver is set only on a match, so a
    // timeout or an early stop leaves it empty.
    waitUntil(
        [&]
        {
            if (const auto window = findViewableWindow(display, DefaultRootWindow(display), title))
                driver = WindowDriver(display, *window);
            // Once keepWaiting returns false, the loop stops without waiting out the timeout.
            return driver.has_value() || !keepWaiting();
        },
        timeout);
    return driver;
}

void WindowDriver::moveToOrigin()
{
    // XSync flushes the request and waits until the server has handled it.
    XMoveWindow(display, window, 0, 0);
    XSync(display, False);
    // Whether the window reached the corner within 2 s is not checked; later coordinates are
    // converted from wherever it ended up.
    waitUntil([this] { return position() == sf::Vector2i(0, 0); }, 2s);
}

sf::Vector2i WindowDriver::position() const
{
    int x = 0;
    int y = 0;
    Window child = 0;
    // Converts the window's own (0, 0) into root coordinates, which places it on the screen.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

sf::Vector2u WindowDriver::size() const
{
    XWindowAttributes attributes{};
    // A failed query, for example because the window is gone, gives size 0 × 0, which capture()
    // treats as nothing to read.
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return {};
    return {static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
}

bool WindowDriver::bypassesWindowManager() const
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.override_redirect;
}

sf::Vector2i WindowDriver::toScreen(sf::Vector2i point) const
{
    return position() + point;
}

void WindowDriver::moveMouse(sf::Vector2i point)
{
    const sf::Vector2i screen = toScreen(point);
    // Screen -1 means the current screen, and CurrentTime means the event takes effect without a
    // delay.
    XTestFakeMotionEvent(display, -1, screen.x, screen.y, CurrentTime);
    XSync(display, False);
}

void WindowDriver::pressButton(MouseButton button)
{
    // The enum values are the X button numbers, 1 to 3.
    XTestFakeButtonEvent(display, static_cast<unsigned>(button), True, CurrentTime);
    XSync(display, False);
}

void WindowDriver::releaseButton(MouseButton button)
{
    XTestFakeButtonEvent(display, static_cast<unsigned>(button), False, CurrentTime);
    XSync(display, False);
}

void WindowDriver::click(sf::Vector2i point, MouseButton button)
{
    moveMouse(point);
    std::this_thread::sleep_for(inputStepPause);
    pressButton(button);
    std::this_thread::sleep_for(inputStepPause);
    releaseButton(button);
    std::this_thread::sleep_for(inputStepPause);
}

void WindowDriver::drag(sf::Vector2i from, sf::Vector2i to, int steps, MouseButton button)
{
    moveMouse(from);
    std::this_thread::sleep_for(inputStepPause);
    pressButton(button);
    std::this_thread::sleep_for(inputStepPause);
    for (int step = 1; step <= steps; ++step)
    {
        // Integer division makes each step a whole pixel, and the last step lands exactly on `to`:
        // from (0, 0) to (10, 0) in 3 steps visits x = 3, 6 and 10. With zero steps the button is
        // released at `from`.
        moveMouse(from + (to - from) * step / steps);
        std::this_thread::sleep_for(inputStepPause / 2);
    }
    std::this_thread::sleep_for(inputStepPause);
    releaseButton(button);
    std::this_thread::sleep_for(inputStepPause);
}

void WindowDriver::holdKey(unsigned long keySymbol, std::chrono::milliseconds duration)
{
    // The key symbol is mapped to a key code through the server's current keyboard mapping.
    const unsigned keyCode = XKeysymToKeycode(display, keySymbol);
    XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(duration);
    XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
    XSync(display, False);
}

std::optional<sf::Image> WindowDriver::holdKeyUntil(unsigned long keySymbol,
                                                    const std::function<bool(const sf::Image&)>& condition,
                                                    std::chrono::milliseconds timeout)
{
    const unsigned keyCode = XKeysymToKeycode(display, keySymbol);
    XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
    XSync(display, False);
    // The key stays held while pictures are taken, then is released even when the wait times out.
    std::optional<sf::Image> shown = waitForPicture(condition, timeout);
    XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
    XSync(display, False);
    return shown;
}

void WindowDriver::requestClose()
{
    XEvent event{};
    // A WM_PROTOCOLS client message that carries WM_DELETE_WINDOW is how a client is asked to
    // close. Sending it with no event mask delivers it to the client that created the window.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

sf::Image WindowDriver::capture() const
{
    sf::Image picture;
    const sf::Vector2u extent = size();
    if (extent.x == 0 || extent.y == 0)
        return picture;
    // ZPixmap with AllPlanes reads full pixel values in the visual's layout; XGetPixel and the
    // colour masks then decode them.
    XImage* image = XGetImage(display, window, 0, 0, extent.x, extent.y, AllPlanes, ZPixmap);
    if (image == nullptr)
        return picture;
    // Four bytes per pixel, in R, G, B, A order, as sf::Image::create expects.
    std::vector<std::uint8_t> pixels(std::size_t{extent.x} * extent.y * 4);
    std::size_t i = 0;
    for (unsigned y = 0; y < extent.y; ++y)
        for (unsigned x = 0; x < extent.x; ++x)
        {
            const unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
            pixels[i++] = channel(pixel, image->red_mask);
            pixels[i++] = channel(pixel, image->green_mask);
            pixels[i++] = channel(pixel, image->blue_mask);
            // The alpha channel is always opaque, because the window has no alpha to read.
            pixels[i++] = 255;
        }
    XDestroyImage(image);
    picture.create(extent.x, extent.y, pixels.data());
    return picture;
}

std::optional<sf::Image> WindowDriver::waitForPicture(const std::function<bool(const sf::Image&)>& condition,
                                                      std::chrono::milliseconds timeout,
                                                      const std::function<bool()>& keepWaiting) const
{
    std::optional<sf::Image> match;
    waitUntil(
        [&]
        {
            // Ends the wait with no picture.
            if (keepWaiting && !keepWaiting())
                return true;
            sf::Image picture = capture();
            // An empty picture means the window could not be read; it counts as no match, and
            // polling goes on.
            if (picture.getSize().x == 0 || !condition(picture))
                return false;
            match = std::move(picture);
            return true;
        },
        timeout);
    return match;
}

// Polls until the condition holds or the timeout passes.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is checked before the deadline, so it runs at least once even with a zero
    // timeout, and a result that turns true at the last moment still counts.
    while (!condition())
    {
        // Each failed check waits 20 ms before the next, so a wait overshoots its deadline by at
        // most about one check and one pause.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

} // namespace e2e
