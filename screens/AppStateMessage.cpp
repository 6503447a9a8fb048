/*
 * Maps each screen message to its wire text and back. Both directions go through the same
 * template, so a message survives the round trip as long as its type name is unique.
 */
#include "screens/AppStateMessage.hpp"

namespace
{

template <typename Message> bool isMessage(const std::string& text)
{
    return text == appStateMessageText<Message>();
}

} // namespace

std::string appStateMessageText(const AppStateMessage& message)
{
    // The templated lambda deduces the held alternative, so each variant value yields the type
    // name of its own struct.
    return std::visit([]<typename Message>(const Message&) { return appStateMessageText<Message>(); },
                      message);
}

std::optional<AppStateMessage> parseAppStateMessage(const std::string& message)
{
    // The texts are compared exactly, so the empty string of a plain pop matches none of them.
    if (isMessage<PopIfNotMenu>(message))
        return PopIfNotMenu{};
    if (isMessage<RestartGame>(message))
        return RestartGame{};
    if (isMessage<PopIfNotLevelSelect>(message))
        return PopIfNotLevelSelect{};
    return std::nullopt;
}
