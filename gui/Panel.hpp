#pragma once

// A container with a look: "BackgroundColor", or in its place a
// "TextureBackground" stretched over the area inside the borders; "Borders" in
// "BorderColor", and "Padding" between the borders and the children.

#include "gui/Group.hpp"

namespace gui
{

class Panel : public Group
{
public:
    using Ptr = std::shared_ptr<Panel>;

    static Ptr create(const Layout2d& size = {"100%", "100%"});

    sf::Vector2f getInnerSize() const override;
    sf::Vector2f innerOrigin() const override;

protected:
    explicit Panel(std::string type = "Panel");

    void drawBackground(RenderContext& context, const sf::FloatRect& rect) const override;
};

} // namespace gui
