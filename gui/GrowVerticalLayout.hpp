#pragma once

// Children stacked top to bottom at their own heights, each as wide as the
// layout; the layout is as high as its children together, whatever height it
// is given.

#include "gui/BoxLayout.hpp"

namespace gui
{

class GrowVerticalLayout : public BoxLayout
{
public:
    using Ptr = std::shared_ptr<GrowVerticalLayout>;

    static Ptr create(const Layout& width = "100%");
    static Ptr create(const Layout2d& size);

    std::optional<sf::FloatRect> arrangeChild(const Widget& child) const override;

protected:
    float computeLength(Axis axis) const override;

private:
    GrowVerticalLayout() : BoxLayout("GrowVerticalLayout") {}
};

} // namespace gui
