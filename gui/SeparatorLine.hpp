#pragma once

// A line across its area in "Color": a divider between rows.

#include "gui/Widget.hpp"

namespace gui
{

class SeparatorLine : public Widget
{
public:
    using Ptr = std::shared_ptr<SeparatorLine>;

    static Ptr create(const Layout2d& size = {"100%", 1});

protected:
    SeparatorLine();

    void draw(RenderContext& context, const sf::FloatRect& rect) const override;
};

} // namespace gui
