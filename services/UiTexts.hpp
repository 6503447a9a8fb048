#pragma once

#include "services/StringId.hpp"

#include <array>
#include <string_view>

// One UI text of a language. The views point at string literals, so every text is
// followed by a NUL and can be handed out as a C string.
struct TextEntry
{
    StringId id;
    std::string_view text;
};

using UiTextTable = std::array<TextEntry, stringIdCount>;

// The texts of the menus and screens, one table per language, fixed at build time.
extern const UiTextTable englishTexts;
extern const UiTextTable czechTexts;
extern const UiTextTable polishTexts;
