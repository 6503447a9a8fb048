#pragma once

// The look of every widget type, read from a theme file. Widgets copy their
// type's properties from the default theme when they are made.

#include "gui/Basics.hpp"
#include "gui/ThemeParser.hpp"

#include <memory>
#include <string_view>

namespace gui
{

class Theme
{
public:
    using Ptr = std::shared_ptr<Theme>;

    // Loads a theme file (see ThemeParser.hpp); an empty path gives the
    // built-in look. Throws std::runtime_error when the file cannot be read
    // or holds an error.
    static Ptr create(const String& path = "");

    static Ptr fromText(std::string_view text, std::string_view source);

    // The properties of a widget type; empty when the theme leaves it alone.
    const Renderer& getRenderer(std::string_view widgetType) const;
    void setRenderer(const std::string& widgetType, Renderer renderer);

    // The theme widgets made from now on take. nullptr restores the built-in look.
    static void setDefault(Ptr theme);
    static Ptr getDefault();

private:
    ThemeSections sections_;
};

} // namespace gui
