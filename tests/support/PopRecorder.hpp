#pragma once

#include "framework/Application.hpp"

#include <optional>
#include <string>

namespace hedtest
{

// The screen below a screen under test: notes the message it is uncovered
// with, then ends the run.
class PopRecorder : public yiv::AppState
{
public:
    PopRecorder(yiv::Application& app, std::optional<std::string>& poppedWith)
        : AppState(app, sf::Color::Black), poppedWith(poppedWith)
    {
    }
    void handleInput() override {}
    void onUncovered(const std::string& message) override
    {
        poppedWith = message;
        app.requestExit();
    }

private:
    std::optional<std::string>& poppedWith;
};

} // namespace hedtest
