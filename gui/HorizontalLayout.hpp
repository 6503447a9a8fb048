#pragma once

// Children side by side, sharing the width equally, each as high as the layout.

#include "gui/BoxLayout.hpp"

namespace gui
{

class HorizontalLayout : public BoxLayout
{
public:
    using Ptr = std::shared_ptr<HorizontalLayout>;

    static Ptr create(const Layout2d& size = {"100%", "100%"});

    std::optional<sf::FloatRect> arrangeChild(const Widget& child) const override;

private:
    HorizontalLayout() : BoxLayout("HorizontalLayout") {}
};

} // namespace gui
