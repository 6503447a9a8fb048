#pragma once

// Reads the text of a theme file. The format, one setting a line:
//
//     ; a comment
//     [Button]                        a section per widget type
//     BackgroundColor = #1D2B53       colours as #RRGGBB or #RRGGBBAA
//     BackgroundColorHover = #7E2553  a state: Hover, Down, Disabled, Checked, Selected
//     Borders = 2                     one number, or 2 (horizontal vertical) or 4 (left top right bottom)
//     Opacity = 1
//
// Unknown sections, unknown properties and malformed values are errors, so a
// typo shows up at start-up instead of as a silently wrong colour.

#include "gui/Renderer.hpp"

#include <map>
#include <string>
#include <string_view>

namespace gui
{

using ThemeSections = std::map<std::string, Renderer, std::less<>>;

// Throws std::runtime_error "<source>:<line>: <reason>".
ThemeSections parseTheme(std::string_view text, std::string_view source);

} // namespace gui
