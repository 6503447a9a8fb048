#pragma once

#include "framework/AppState.hpp"
#include "framework/Application.hpp"

#include <optional>
#include <string>

namespace hedtest
{

// The screen at the bottom of a test's stack: notes the message it is
// uncovered with and ends the run.
class StackBottom : public yiv::AppState
{
public:
    StackBottom(yiv::Application& app, std::optional<std::string>& uncoveredWith)
        : AppState(app, sf::Color::Black), uncoveredWith(uncoveredWith)
    {
    }
    void handleInput() override {}
    void onUncovered(const std::string& message) override
    {
        uncoveredWith = message;
        app.requestExit();
    }

    std::optional<std::string>& uncoveredWith;
};

} // namespace hedtest
