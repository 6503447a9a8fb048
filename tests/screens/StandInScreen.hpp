#pragma once

// A screen of the test's own standing in for the screens below the menus.

#include "framework/Application.hpp"
#include "screens/AppStateMessage.hpp"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hedtest
{

class StandInScreen : public yiv::AppState
{
public:
    // Logs "name(message)" each time it is uncovered, and pops with the same
    // message when it is one of the kinds (indices into AppStateMessage) in
    // `passesOn`, as the screens it stands for do.
    StandInScreen(yiv::Application& app, std::vector<std::string>& log, std::string name,
                  std::set<std::size_t> passesOn = {})
        : AppState(app, sf::Color::Black), log(log), name(std::move(name)), passesOn(std::move(passesOn))
    {
    }

    // Runs `nextInput`, once, when set.
    void handleInput() override
    {
        if (nextInput)
            std::exchange(nextInput, nullptr)(app);
    }

    void onUncovered(const std::string& message) override
    {
        log.push_back(entry(name, message));
        const auto decoded = parseAppStateMessage(message);
        if (decoded && passesOn.contains(decoded->index()))
            app.requestPop(message);
    }

    static std::string entry(const std::string& name, const std::string& message)
    {
        return name + "(" + message + ")";
    }

    std::function<void(yiv::Application&)> nextInput;

private:
    std::vector<std::string>& log;
    std::string name;
    std::set<std::size_t> passesOn;
};

} // namespace hedtest
