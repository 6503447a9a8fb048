#pragma once

#include "framework/AppState.hpp"
#include "gui/Container.hpp"
#include "screens/ScreenLayout.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace yiv
{
class Application;
}

class DependencyContainer;

// The how-to-play pages: a carousel of nine pictures of the board, each with
// a short text below it, in the order a player meets the moves.
class AppStateTutorial : public yiv::AppState
{
public:
    // Throws yiv::Exception when the first page's picture is not loaded.
    AppStateTutorial(yiv::Application& app, DependencyContainer& container);

    // The menu input step; Back pops the pages.
    void handleInput() override;
    // The GUI, then the cursor.
    void render() override;

private:
    void buildLayout();
    // The picture of page `index` above its text, which stays four rows high
    // at the bottom while the picture takes the rest of the height in its own
    // proportion, centred. Throws yiv::Exception for a picture that is not loaded.
    void buildPage(const gui::Container::Ptr& page, std::size_t index);

    // The picture (a GUI texture of the resource manager) and the text of
    // each page, in page order.
    std::vector<std::string> pageImages;
    std::vector<int> pageTextIds;
    DependencyContainer& container;
    ScreenLayout guiLayout;
};
