#pragma once

#include "services/Language.hpp"
#include "services/StringId.hpp"
#include "services/UiTexts.hpp"

#include <array>
#include <span>
#include <string_view>
#include <vector>

// Answers the UI text of an id in the current language. Screens ask again every
// time they build their layout, so assigning `language` takes effect on the next
// rebuild. The table owns no text: its views point into the constant tables.
class TranslationTable
{
public:
    // The text tables of the three languages, in the order of Language.
    using LanguageTables = std::array<std::span<const TextEntry>, languageCount>;

    explicit TranslationTable(Language language);

    // Builds the rows from the given tables; a text that a table lacks is taken from
    // the table of `language`.
    TranslationTable(Language language, const LanguageTables& tables);

    // The text of `id` in the current language, or "--missing string--" when there is
    // none. An unknown language reads as English.
    const char* get(StringId id) const;

    Language language;
    std::vector<std::vector<std::string_view>> rows;
};
