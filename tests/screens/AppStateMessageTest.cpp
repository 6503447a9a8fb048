/*
 * Checks that each AppStateMessage alternative becomes a non-empty text that parseAppStateMessage
 * maps back to that same alternative, and that any other text parses to no message.
 */
#include "screens/AppStateMessage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// One value of each alternative; an alternative is only checked if it is listed here.
const std::vector<AppStateMessage> allMessages = {PopIfNotMenu{}, RestartGame{}, PopIfNotLevelSelect{}};

TEST(AppStateMessageTest, EachMessageDecodesToItselfAndOnlyItself)
{
    for (const AppStateMessage& message : allMessages)
    {
        const std::string text = appStateMessageText(message);
        SCOPED_TRACE(text);
        ASSERT_FALSE(text.empty());
        const auto decoded = parseAppStateMessage(text);
        ASSERT_TRUE(decoded.has_value());
        // The variant index tells which alternative the text decoded to.
        EXPECT_EQ(decoded->index(), message.index());
    }
    EXPECT_EQ(appStateMessageText(RestartGame{}), appStateMessageText<RestartGame>());
}

TEST(AppStateMessageTest, AnyOtherTextIsNoMessage)
{
    // The bare "RestartGame" counts as foreign text, so the encoded texts differ from plain type
    // names; each valid text also gets extra, trailing NUL or cut characters, and none of those
    // may match.
    std::vector<std::string> others = {"", " ", "PopIfNotMenu?", "RestartGame"};
    for (const AppStateMessage& message : allMessages)
    {
        const std::string text = appStateMessageText(message);
        others.push_back(text + "x");
        others.push_back(text + '\0');
        others.push_back("x" + text);
        others.push_back(text.substr(0, text.size() - 1));
        others.push_back(text.substr(1));
    }
    for (const std::string& text : others)
        EXPECT_FALSE(parseAppStateMessage(text).has_value()) << '"' << text << '"';
}

} // namespace
