#pragma once

#include "framework/AppState.hpp"
#include "gui/Label.hpp"
#include "gui/Widget.hpp"
#include "screens/ScreenLayout.hpp"
#include "services/StringId.hpp"

class DependencyContainer;

// What the victory and the game-over screens share: under a title, the
// screen's own area above the two ways out, retry (RestartGame) and back to
// the scenarios (PopIfNotLevelSelect). Back does nothing: a finished run is
// left only through the buttons or by closing the window.
class EndOfRunScreen : public yiv::AppState
{
public:
    void handleInput() override;
    // The GUI, then the cursor.
    void render() override;

protected:
    EndOfRunScreen(yiv::Application& app, DependencyContainer& container);

    // Replaces the GUI's widgets by the frame titled `title`, with `upper` in
    // the upper half of the content and the buttons in the lower half.
    void installLayout(StringId title, const gui::Widget::Ptr& upper);

    DependencyContainer& container;

private:
    ScreenLayout guiLayout;
};

// A centred label of the menu text size with the text of `id` in the current
// language.
gui::Label::Ptr createLocalizedLabel(const DependencyContainer& container, StringId id);
