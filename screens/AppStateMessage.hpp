#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <variant>

// The messages a screen hands down the stack when it pops, so that the screens
// below can decide whether to leave in turn. On the wire a message is the
// run-time type name of its struct; the empty string is a plain pop.

// Every screen down to the main menu leaves (the pause menu's way back).
struct PopIfNotMenu
{
};

// The play screen leaves and the pre-game screen below starts a new run.
struct RestartGame
{
};

// Every screen down to the scenario selection leaves; it refreshes its marks.
struct PopIfNotLevelSelect
{
};

using AppStateMessage = std::variant<PopIfNotMenu, RestartGame, PopIfNotLevelSelect>;

// The text to pop with: senders and receivers both use this, so only equality
// of the platform's type names matters.
template <typename Message> std::string appStateMessageText()
{
    return typeid(Message).name();
}

std::string appStateMessageText(const AppStateMessage& message);

// The message whose text equals `message` exactly; nothing for the empty string
// or any other text.
std::optional<AppStateMessage> parseAppStateMessage(const std::string& message);
