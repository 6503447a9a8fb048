/*
 * Builds Groups; create sizes them, filling the parent's inner area by default.
 */
#include "gui/Group.hpp"

namespace gui
{

Group::Group(std::string type) : Container(std::move(type))
{
}

Group::Ptr Group::create(const Layout2d& size)
{
    Ptr group(new Group());
    group->setSize(size);
    return group;
}

} // namespace gui
