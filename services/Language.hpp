#pragma once

#include <cstdint>

// The languages of the UI texts. The value is what the settings file stores and
// the row of the text table.
enum class Language : std::int32_t
{
    English = 0,
    Czech = 1,
    Polish = 2,
};

// How many languages the text tables have.
inline constexpr std::int32_t languageCount = 3;

// True for the three languages that have texts; the settings file can hold any number.
constexpr bool isKnownLanguage(Language language)
{
    const auto value = static_cast<std::int32_t>(language);
    return value >= 0 && value < languageCount;
}
