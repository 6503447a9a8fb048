/*
 * Builds one row of text views per language, indexed by string id, then fills each row's gaps from
 * the starting language's row. get picks the row of the current language and hands out the view's
 * data as a C string.
 */
#include "services/TranslationTable.hpp"

namespace
{

constexpr const char* missingString = "--missing string--";

} // namespace

TranslationTable::TranslationTable(Language language)
    : TranslationTable(language, LanguageTables{englishTexts, czechTexts, polishTexts})
{
}

TranslationTable::TranslationTable(Language language, const LanguageTables& tables) : language(language)
{
    rows.assign(tables.size(), std::vector<std::string_view>(stringIdCount));
    for (std::size_t row = 0; row < tables.size(); ++row)
    {
        for (const TextEntry& entry : tables[row])
        {
            const auto id = static_cast<std::int32_t>(entry.id);
            // Ids outside 0..stringIdCount-1 are dropped; a repeated id keeps the later entry's
            // text.
            if (id >= 0 && id < stringIdCount)
                rows[row][static_cast<std::size_t>(id)] = entry.text;
        }
    }

    // Gaps of an incomplete table show the language the program started in rather
    // than a placeholder.
    if (!isKnownLanguage(language))
        return;
    const auto& fallback = rows[static_cast<std::size_t>(language)];
    // The fill happens once: a gap the starting language also lacks stays empty, and get reports
    // it as missing even after language changes.
    for (auto& row : rows)
    {
        for (std::size_t id = 0; id < row.size(); ++id)
        {
            if (row[id].empty())
                row[id] = fallback[id];
        }
    }
}

const char* TranslationTable::get(StringId id) const
{
    const auto row = isKnownLanguage(language) ? static_cast<std::size_t>(language) : std::size_t{0};
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= stringIdCount)
        return missingString;
    const std::string_view text = rows[row][static_cast<std::size_t>(index)];
    return text.empty() ? missingString : text.data();
}
