#pragma once

#include "e2e/harness/ProgramSession.hpp"
#include "services/AppSettings_StorageModel.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace e2e
{

// How long a test waits for what the program should show next; a sanitizer
// build under a loaded X server is slow to draw.
inline constexpr std::chrono::seconds screenTimeout{30};

// The test build's program, or another build's named by HED_E2E_PROGRAM (a
// Release build, to measure it).
std::filesystem::path programUnderTest();

// A session on a screen of that size.
SessionOptions onScreen(sf::Vector2u size);

// Settings a player left behind, where the session's program reads them.
void storeSettings(const ProgramSession& session, const AppSettings_StorageModel& settings);

// The defaults, in a window of `resolution` and in `language`.
AppSettings_StorageModel windowedSettings(sf::Vector2u resolution, Language language = Language::English);

// One player at the program: a session with the game's assets, its window, and
// the menus walked by the buttons they show. A wait that runs out leaves the
// picture it waited on under test-output/e2e.
class Player
{
public:
    explicit Player(SessionOptions options);

    // Starts the program and waits for its window.
    bool start();
    // Waits for the window of the started program.
    bool attach();

    // The pointer out of the menus' way, in the window's top-right corner.
    void parkMouse();

    // Waits for a menu of `count` buttons that is not the menu of `previous`
    // (whose picture differs in its first button).
    std::optional<sf::Image> waitForMenu(std::size_t count, const sf::Image* previous = nullptr);

    // Clicks the button of that index in the menu of `menu` as a careful player
    // does: onto the button, pressed once it shows the pointer over it, let
    // go once it shows itself held down; then the mouse is parked.
    void choose(const sf::Image& menu, std::size_t index);

    // From the main menu to the first card of an Easy run, the board at rest.
    std::optional<sf::Image> startEasyRun();

    // Drags the main card of the board at rest in `idle` onto the discard pile,
    // letting go once the card shows under the pointer there.
    void discardMainCard(const sf::Image& idle);

    // The board at rest: past its fade-in and animations, so that two
    // pictures in a row are the same, and unlike `differentFrom` when given.
    std::optional<sf::Image> waitForIdleBoard(const sf::Image* differentFrom = nullptr);

    AppSettings_StorageModel savedSettings() const;

    // The window's picture under test-output/e2e, to see what a test saw.
    void savePicture(const std::string& name) const;
    // What the screen showed when a wait ran out.
    void saveTimeoutPicture() const;

    ProgramSession session;
    std::optional<WindowDriver> window;

private:
    void dragCard(const sf::Image& idle, sf::Vector2f from, sf::Vector2f to);
};

} // namespace e2e
