/*
 * Holds a Renderer for each widget type name, parsed from theme text, and a process-wide default
 * theme. create reads a file whole and passes it to fromText, which parses it with parseTheme. The
 * built-in text goes through the same parser in three cases: for an empty path, on the first use
 * of the default, and when the default is reset with nullptr.
 */
#include "gui/Theme.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gui
{

namespace
{

// A plain dark look, used until the game installs its own theme.
constexpr std::string_view builtInTheme = R"(
[Panel]
BackgroundColor = #202020
BorderColor = #C0C0C0
[ScrollablePanel]
BorderColor = #C0C0C0
ScrollbarWidth = 8
ScrollbarTrackColor = #303030
ScrollbarThumbColor = #909090
[Label]
TextColor = #F0F0F0
[Button]
BackgroundColor = #303030
BackgroundColorHover = #505050
BackgroundColorDown = #707070
TextColor = #F0F0F0
TextColorDisabled = #808080
BorderColor = #C0C0C0
Borders = 1
[CheckBox]
Size = 20
BackgroundColor = #000000
BorderColor = #C0C0C0
CheckColor = #F0F0F0
Borders = 1
[ComboBox]
BackgroundColor = #303030
TextColor = #F0F0F0
BorderColor = #C0C0C0
ArrowColor = #F0F0F0
ListBackgroundColor = #202020
ItemBackgroundColorHover = #505050
Borders = 1
Padding = 4 0
[Slider]
TrackColor = #505050
TrackFillColor = #909090
ThumbColor = #F0F0F0
ThumbWidth = 8
TrackHeight = 4
[SeparatorLine]
Color = #808080
[Tabs]
BackgroundColor = #303030
BackgroundColorSelected = #606060
TextColor = #F0F0F0
BorderColor = #C0C0C0
Borders = 1
)";

Theme::Ptr& defaultTheme()
{
    // The function-local static parses the built-in text on the first call rather than at
    // start-up.
    static Theme::Ptr theme = Theme::fromText(builtInTheme, "built-in theme");
    // It returns a reference so that setDefault can replace the stored theme.
    return theme;
}

} // namespace

Theme::Ptr Theme::create(const String& path)
{
    if (path.empty())
    {
        return fromText(builtInTheme, "built-in theme");
    }
    // Binary mode passes the bytes through unchanged. The parser's trimming removes any '\r' at
    // line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error(fmt::format("Failed to open theme file '{}'", path));
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Only bad() counts as a read failure here.
    if (file.bad())
    {
        throw std::runtime_error(fmt::format("Failed to read theme file '{}'", path));
    }
    // The path becomes the error prefix, so messages read "<path>:<line>: <reason>".
    return fromText(text.str(), path);
}

Theme::Ptr Theme::fromText(std::string_view text, std::string_view source)
{
    auto theme = std::make_shared<Theme>();
    theme->sections_ = parseTheme(text, source);
    return theme;
}

const Renderer& Theme::getRenderer(std::string_view widgetType) const
{
    // A static empty Renderer lets callers always get a valid reference, even for types the theme
    // leaves out.
    static const Renderer empty;
    const auto it = sections_.find(widgetType);
    return it == sections_.end() ? empty : it->second;
}

void Theme::setRenderer(const std::string& widgetType, Renderer renderer)
{
    // This replaces the whole section rather than merging with it.
    sections_[widgetType] = std::move(renderer);
}

void Theme::setDefault(Ptr theme)
{
    defaultTheme() = theme ? std::move(theme) : Theme::fromText(builtInTheme, "built-in theme");
}

Theme::Ptr Theme::getDefault()
{
    return defaultTheme();
}

} // namespace gui
