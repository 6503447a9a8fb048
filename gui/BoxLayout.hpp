#pragma once

// The base of the layouts that place their children themselves, one after
// another, inside their "Padding" and with "SpaceBetweenWidgets" between them.

#include "gui/Group.hpp"

namespace gui
{

class BoxLayout : public Group
{
public:
    using Ptr = std::shared_ptr<BoxLayout>;

    sf::Vector2f getInnerSize() const override;
    sf::Vector2f innerOrigin() const override;

protected:
    using Group::Group;

    float spaceBetweenWidgets() const { return getRenderer()->getSpaceBetweenWidgets(); }
    // The place of `child` when the visible children share the inner length
    // along `axis` equally, each spanning the whole inner length across it; a
    // hidden child gets an empty one.
    sf::FloatRect equalShareOf(const Widget& child, Axis axis) const;

private:
    // The place of `child` among the visible children (-1 when it is not
    // one), and how many there are.
    int indexAmongVisible(const Widget& child, int& count) const;
};

} // namespace gui
