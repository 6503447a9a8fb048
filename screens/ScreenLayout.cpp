#include "screens/ScreenLayout.hpp"

#include "gui/Gui.hpp"
#include "services/Gui.hpp"

ScreenLayout::~ScreenLayout()
{
    const gui::Widget::Ptr layout = shown.lock();
    if (!layout)
        return;
    // Found through the layout itself: a GUI that is gone took its tree along.
    gui::Gui* const owner = layout->getGui();
    if (owner && layout->getParent() == owner->getContainer().get())
        owner->removeAllWidgets();
}

void ScreenLayout::show(Gui& gui, const gui::Widget::Ptr& layout)
{
    gui.replaceAllWidgets(layout);
    shown = layout;
}
