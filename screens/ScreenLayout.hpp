#pragma once

#include "gui/Widget.hpp"

#include <memory>

class Gui;

// The layout a screen shows in the shared GUI. Its widgets' callbacks capture
// the screen, so the layout must not outlive it: whoever holds this empties
// the GUI on its way out, unless another screen's layout has replaced it by
// then. Neither the GUI nor the layout is kept alive by it, so it may also go
// after the GUI.
class ScreenLayout
{
public:
    ScreenLayout() = default;
    ~ScreenLayout();
    ScreenLayout(const ScreenLayout&) = delete;
    ScreenLayout& operator=(const ScreenLayout&) = delete;

    // Replaces whatever the GUI holds by `layout`.
    void show(Gui& gui, const gui::Widget::Ptr& layout);

private:
    std::weak_ptr<gui::Widget> shown;
};
