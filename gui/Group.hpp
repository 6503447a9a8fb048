#pragma once

// An invisible container: it only positions and clips its children.

#include "gui/Container.hpp"

namespace gui
{

class Group : public Container
{
public:
    using Ptr = std::shared_ptr<Group>;

    static Ptr create(const Layout2d& size = {"100%", "100%"});

protected:
    explicit Group(std::string type = "Group");
};

} // namespace gui
