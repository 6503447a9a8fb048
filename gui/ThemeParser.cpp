/*
 * Parses theme text line by line into a map from widget type name to Renderer. Each line is
 * trimmed first. Blank lines and lines starting with ';' are skipped. "[Name]" switches the
 * current section to a known widget type, and "Name = value" goes to parseProperty, which chooses
 * the value type by the property name: colour names, with an optional state suffix, take a hex
 * colour, and number names take one, two or four numbers checked against their range. The helpers
 * throw LineError with a bare reason. parseTheme catches it and rethrows it as std::runtime_error
 * prefixed with source and line number, so the first bad line ends the parse.
 */
#include "gui/ThemeParser.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace gui
{

namespace
{

// Only these names are accepted in section headers.
constexpr std::array knownSections = {
    "Button",        "CanvasSFML",       "CheckBox", "ComboBox",       "GrowVerticalLayout",
    "Group",         "HorizontalLayout", "Label",    "Panel",          "ScrollablePanel",
    "SeparatorLine", "Slider",           "Tabs",     "VerticalLayout",
};

// These are base names. Each may also carry one suffix from colorStates.
constexpr std::array colorProperties = {
    "ArrowBackgroundColor",
    "ArrowColor",
    "BackgroundColor",
    "BorderColor",
    "CheckColor",
    "Color",
    "ItemBackgroundColor",
    "ListBackgroundColor",
    "ListBorderColor",
    "ScrollbarThumbColor",
    "ScrollbarTrackColor",
    "SelectedTextColor",
    "SelectedBackgroundColor",
    "ShadowColor",
    "TextColor",
    "ThumbColor",
    "TrackColor",
    "TrackFillColor",
};

// Example: BackgroundColorHover is BackgroundColor plus Hover.
constexpr std::array colorStates = {"Hover", "Down", "Disabled", "Checked", "Selected"};

// The values a numeric property may take. Widgets turn them into pixel counts and
// row counts, so a value outside its range is an error in the file rather than a
// conversion that overflows later.
struct NumberProperty
{
    const char* name;
    float min;
    float max;
    bool outline; // 1, 2 or 4 numbers rather than one
};

// Lengths in pixels stop far beyond any screen.
constexpr float maxLength = 10000;

// Example: "Opacity = 1.5" is rejected because Opacity stops at 1.
constexpr std::array numberProperties = {
    NumberProperty{"Borders", 0, maxLength, true},
    NumberProperty{"ItemsToDisplay", 0, 1000, false},
    NumberProperty{"Opacity", 0, 1, false},
    NumberProperty{"Padding", 0, maxLength, true},
    NumberProperty{"ScrollbarWidth", 0, maxLength, false},
    NumberProperty{"ShadowOffset", 0, maxLength, false},
    NumberProperty{"Size", 0, maxLength, false},
    NumberProperty{"SpaceBetweenWidgets", 0, maxLength, false},
    NumberProperty{"ThumbWidth", 0, maxLength, false},
    NumberProperty{"TrackHeight", 0, maxLength, false},
};

template <std::size_t N> bool contains(const std::array<const char*, N>& names, std::string_view name)
{
    // The string_view comparison matches names by their characters, not by pointer.
    return std::find(names.begin(), names.end(), name) != names.end();
}

const NumberProperty* findNumberProperty(std::string_view name)
{
    const auto found = std::find_if(numberProperties.begin(), numberProperties.end(),
                                    [&](const NumberProperty& property) { return property.name == name; });
    // Returns nullptr for a name that is not a number property.
    return found == numberProperties.end() ? nullptr : &*found;
}

bool isColorProperty(std::string_view name)
{
    if (contains(colorProperties, name))
    {
        return true;
    }
    for (std::string_view state : colorStates)
    {
        // The length check means a bare "Hover" is not taken as a state. "TextColorDisabled"
        // strips to TextColor, which is listed.
        if (name.size() > state.size() && name.ends_with(state) &&
            contains(colorProperties, name.substr(0, name.size() - state.size())))
        {
            return true;
        }
    }
    return false;
}

std::string_view trim(std::string_view text)
{
    // The cast to unsigned char keeps std::isspace defined for bytes above 127.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

class LineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

Color parseColor(std::string_view value)
{
    // The caller has already checked the leading '#', so it is dropped here.
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8)
    {
        throw LineError(fmt::format("colour '{}' is not #RRGGBB or #RRGGBBAA", value));
    }
    std::uint32_t packed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16);
    // The end check rejects digits followed by anything that is not hex, such as "#12345G".
    if (error != std::errc() || end != digits.data() + digits.size())
    {
        throw LineError(fmt::format("colour '{}' is not #RRGGBB or #RRGGBBAA", value));
    }
    if (digits.size() == 6)
    {
        // Six digits get an opaque alpha byte appended. Example: #1D2B53 becomes 0x1D2B53FF.
        packed = (packed << 8) | 0xFF;
    }
    return Color(packed);
}

// Spaces and commas both separate numbers, so "4 0" and "4, 0" both give {4, 0}. A value made only
// of separators gives an empty list.
std::vector<float> parseNumbers(std::string_view value)
{
    std::vector<float> numbers;
    std::size_t pos = 0;
    while (pos < value.size())
    {
        while (pos < value.size() &&
               (std::isspace(static_cast<unsigned char>(value[pos])) || value[pos] == ','))
            ++pos;
        if (pos == value.size())
            break;
        float number = 0;
        const auto [end, error] = std::from_chars(value.data() + pos, value.data() + value.size(), number);
        if (error != std::errc())
        {
            throw LineError(fmt::format("'{}' is not a number", value));
        }
        numbers.push_back(number);
        pos = static_cast<std::size_t>(end - value.data());
        // A number must end at a separator, so "4px" is an error.
        if (pos < value.size() && !std::isspace(static_cast<unsigned char>(value[pos])) && value[pos] != ',')
        {
            throw LineError(fmt::format("'{}' is not a number", value));
        }
    }
    return numbers;
}

void parseProperty(Renderer& renderer, std::string_view name, std::string_view value)
{
    // The value arrives trimmed, so an empty value means nothing followed '='.
    if (value.empty())
    {
        throw LineError(fmt::format("property '{}' has no value", name));
    }
    // The colour check comes first, and it accepts state-suffixed names that the number table
    // never lists.
    if (isColorProperty(name))
    {
        if (value.front() != '#')
        {
            throw LineError(fmt::format("property '{}' needs a colour like #FF004D", name));
        }
        renderer.setProperty(std::string(name), parseColor(value));
        return;
    }
    const NumberProperty* property = findNumberProperty(name);
    if (!property)
    {
        throw LineError(fmt::format("unknown property '{}'", name));
    }
    const bool outline = property->outline;
    // A value such as "," yields no numbers and falls through to the count error below.
    const std::vector<float> numbers = parseNumbers(value);
    for (const float number : numbers)
    {
        // Written so that NaN fails too.
        if (!(number >= property->min && number <= property->max))
        {
            throw LineError(fmt::format("property '{}' takes numbers from {} to {}, not {}", name,
                                        property->min, property->max, number));
        }
    }
    // The count picks the stored type: one number stays a float even for outline properties.
    // Example: "Padding = 4 0" becomes Outline(4, 0), while three numbers are an error.
    if (numbers.size() == 1)
    {
        renderer.setProperty(std::string(name), numbers[0]);
    }
    else if (outline && numbers.size() == 2)
    {
        renderer.setProperty(std::string(name), Outline(numbers[0], numbers[1]));
    }
    else if (outline && numbers.size() == 4)
    {
        renderer.setProperty(std::string(name), Outline(numbers[0], numbers[1], numbers[2], numbers[3]));
    }
    else
    {
        throw LineError(
            fmt::format("property '{}' takes {}", name, outline ? "1, 2 or 4 numbers" : "one number"));
    }
}

} // namespace

ThemeSections parseTheme(std::string_view text, std::string_view source)
{
    ThemeSections sections;
    // Editors on some systems start UTF-8 files with a byte order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
    {
        text.remove_prefix(3);
    }
    Renderer* current = nullptr;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    // Using <= lets a last line without a trailing '\n' be read. A text ending in '\n' yields one
    // extra empty line, which is skipped.
    while (pos <= text.size())
    {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = trim(text.substr(pos, end - pos));
        // pos is advanced before the try block, so the continue statements below move on
        // correctly.
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == ';')
        {
            continue;
        }
        try
        {
            if (line.front() == '[')
            {
                if (line.back() != ']')
                {
                    throw LineError("section header is missing ']'");
                }
                // The name inside the brackets is trimmed, so "[ Button ]" is accepted.
                const std::string_view name = trim(line.substr(1, line.size() - 2));
                if (!contains(knownSections, name))
                {
                    throw LineError(fmt::format("unknown widget type '{}'", name));
                }
                // operator[] creates the section or reuses it, so a repeated header adds to the
                // same Renderer.
                current = &sections[std::string(name)];
                continue;
            }
            // The first '=' splits name from value.
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos)
            {
                throw LineError(fmt::format("expected 'Property = value', found '{}'", line));
            }
            // A property line that comes before any header is an error.
            if (!current)
            {
                throw LineError("property outside of a [Widget] section");
            }
            parseProperty(*current, trim(line.substr(0, equals)), trim(line.substr(equals + 1)));
        }
        catch (const LineError& error)
        {
            // lineNumber counts from 1 and includes blank and comment lines, so it matches the
            // line in the file.
            throw std::runtime_error(fmt::format("{}:{}: {}", source, lineNumber, error.what()));
        }
    }
    return sections;
}

} // namespace gui
