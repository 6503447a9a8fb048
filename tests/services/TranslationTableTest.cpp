/*
 * Checks the built-in text tables and the lookup in TranslationTable. The first two tests walk
 * each language's table directly: every id from 0 to stringIdCount - 1 has a non-empty,
 * NUL-terminated text, and every text is lower-case ASCII, with a line break only in the key
 * prompt. The rest look texts up through get, switching the public `language` field after
 * construction. They also pin down what comes back when one language lacks a text, when the
 * language is unknown and when the id is unknown.
 */
#include "services/TranslationTable.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// In English, Czech, Polish order, the same order the hand-made tables further down are passed in.
const TranslationTable::LanguageTables builtInTables{englishTexts, czechTexts, polishTexts};

TEST(UiTexts, EveryLanguageHasEveryTextOnce)
{
    for (const auto& table : builtInTables)
    {
        std::set<StringId> ids;
        for (const TextEntry& entry : table)
        {
            EXPECT_FALSE(entry.text.empty()) << static_cast<int>(entry.id);
            // The byte just past each view must be a terminator, because get's results are read as
            // C strings by EXPECT_STREQ.
            EXPECT_EQ(entry.text.data()[entry.text.size()], '\0');
            ids.insert(entry.id);
        }
        // A set of stringIdCount distinct ids whose smallest is 0 and largest is stringIdCount - 1
        // must hold every id in between; with a count of 3 that can only be {0, 1, 2}.
        ASSERT_EQ(ids.size(), std::size_t(stringIdCount));
        EXPECT_EQ(static_cast<int>(*ids.begin()), 0);
        EXPECT_EQ(static_cast<int>(*ids.rbegin()), stringIdCount - 1);
    }
}

TEST(UiTexts, AreLowerCaseAsciiWithOneLineBreak)
{
    for (const auto& table : builtInTables)
    {
        for (const TextEntry& entry : table)
        {
            const std::string text(entry.text);
            std::string withoutAllowedCapitals = text;
            // Masks the first occurrence of each permitted capitalised word with as many 'x'
            // characters, so its capitals pass the check below.
            for (const std::string_view word : {"keyboard/Mouse", "Escape"})
            {
                if (const auto at = withoutAllowedCapitals.find(word); at != std::string::npos)
                    withoutAllowedCapitals.replace(at, word.size(), word.size(), 'x');
            }
            for (const char c : withoutAllowedCapitals)
            {
                // The cast matters where char is signed: a byte of 200 would otherwise read as
                // negative and pass.
                EXPECT_TRUE(static_cast<unsigned char>(c) < 128) << text;
                EXPECT_FALSE(c >= 'A' && c <= 'Z') << text;
            }
            // A line break is required in the key prompt and forbidden in every other text.
            EXPECT_EQ(text.find('\n') != std::string::npos, entry.id == StringId::PressKeyOrEscape) << text;
        }
    }
}

TEST(TranslationTable, FollowsTheAssignedLanguage)
{
    TranslationTable strings(Language::Czech);
    EXPECT_STREQ(strings.get(StringId::Play), "hrat");
    strings.language = Language::Polish;
    EXPECT_STREQ(strings.get(StringId::Play), "graj");
    strings.language = Language::English;
    EXPECT_STREQ(strings.get(StringId::Play), "play");
    EXPECT_STREQ(strings.get(StringId::PressKeyOrEscape), "press a key\nor Escape to cancel");
}

TEST(TranslationTable, SpotChecksOfEachLanguage)
{
    struct Case
    {
        Language language;
        StringId id;
        const char* text;
    };
    const Case cases[] = {
        {Language::English, StringId::OneRoomScenario, "one-room scenario"},
        {Language::Czech, StringId::PressKeyOrEscape, "stiskni klavesu\nnebo escape pro zruseni"},
        {Language::Polish, StringId::DeathByTyrant, "tyrant przecial cie na pol"},
        {Language::Czech, StringId::KeyboardMouse, "klavesnice/mys"},
        {Language::Polish, StringId::TutorialAmmo, "bronie maja ograniczona amunicje, uzywaj jej ostroznie!"},
        {Language::English, StringId::TutorialDiamonds,
         "diamonds indicate weapon power, effectivity of healing items, and both lives and power of "
         "monsters. "
         "damaging a monster will reduce the damage it can deal!"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(TranslationTable(c.language).get(c.id), c.text);
}

TEST(TranslationTable, ActionNamesFollowTheActionsAndBackMatches)
{
    for (const Language language : {Language::English, Language::Czech, Language::Polish})
    {
        const TranslationTable strings(language);
        EXPECT_STREQ(strings.get(StringId::ActionBack), strings.get(StringId::Back));
    }
    const TranslationTable english(Language::English);
    // These pin the enum layout: the tenth id after ActionBack is the jump action's name, and the
    // sixth after DamageTaken is the tyrant's death message.
    EXPECT_STREQ(english.get(static_cast<StringId>(static_cast<int>(StringId::ActionBack) + 10)), "jump");
    EXPECT_STREQ(english.get(static_cast<StringId>(static_cast<int>(StringId::DamageTaken) + 6)),
                 "tyrant has slashed you in half");
}

TEST(TranslationTable, GapsTakeTheStartLanguageThenThePlaceholder)
{
    const TextEntry english[] = {{StringId::Play, "play"}, {StringId::Exit, "exit"}};
    const TextEntry czech[] = {{StringId::Play, "hrat"}, {StringId::Exit, "ukoncit"}};
    const TextEntry polish[] = {{StringId::Exit, "wyjscie"}};
    const TranslationTable::LanguageTables tables{english, czech, polish};

    TranslationTable startedInCzech(Language::Czech, tables);
    // The fallback language stays the one given to the constructor: Play, absent from the Polish
    // table, comes from Czech here and from English below.
    startedInCzech.language = Language::Polish;
    EXPECT_STREQ(startedInCzech.get(StringId::Play), "hrat");
    EXPECT_STREQ(startedInCzech.get(StringId::Exit), "wyjscie");
    // Options is in no table, so the placeholder comes back.
    EXPECT_STREQ(startedInCzech.get(StringId::Options), "--missing string--");

    TranslationTable startedInEnglish(Language::English, tables);
    startedInEnglish.language = Language::Polish;
    EXPECT_STREQ(startedInEnglish.get(StringId::Play), "play");
}

TEST(TranslationTable, UnknownLanguageOrIdNeverReadsOutsideTheTable)
{
    // 7 and -1 name no language, yet lookups still give the English texts; id 73 gives the
    // placeholder.
    TranslationTable strings(static_cast<Language>(7));
    EXPECT_STREQ(strings.get(StringId::Play), "play");
    strings.language = static_cast<Language>(-1);
    EXPECT_STREQ(strings.get(StringId::Exit), "exit");
    EXPECT_STREQ(strings.get(static_cast<StringId>(73)), "--missing string--");
}

} // namespace
