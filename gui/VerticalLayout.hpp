#pragma once

// Children stacked top to bottom, sharing the height equally, each as wide
// as the layout.

#include "gui/BoxLayout.hpp"

namespace gui
{

class VerticalLayout : public BoxLayout
{
public:
    using Ptr = std::shared_ptr<VerticalLayout>;

    static Ptr create(const Layout2d& size = {"100%", "100%"});

    std::optional<sf::FloatRect> arrangeChild(const Widget& child) const override;

private:
    VerticalLayout() : BoxLayout("VerticalLayout") {}
};

} // namespace gui
