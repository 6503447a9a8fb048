/*
 * Maps each scenario to its JSON name and to the builder object that holds its recipe. One name
 * table serves both the JSON conversion and the cleared-scenario key, so renaming an entry changes
 * the key stored in the settings.
 */
#include "game/Scenario.hpp"

#include "game/EasyScenarioBuilder.hpp"
#include "game/HardScenarioBuilder.hpp"
#include "game/NightmareScenarioBuilder.hpp"
#include "game/NormalScenarioBuilder.hpp"
#include "game/OneRoomScenarioBuilder.hpp"
#include "game/TutorialScenarioBuilder.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <utility>

void to_json(nlohmann::json& json, Scenario scenario)
{
    // The table is built on the first call, and a linear search is enough for six entries.
    static const std::array<std::pair<Scenario, const char*>, 6> names{{
        {Scenario::Tutorial1, "Tutorial1"},
        {Scenario::Easy, "Easy"},
        {Scenario::Normal, "Normal"},
        {Scenario::Hard, "Hard"},
        {Scenario::Nightmare, "Nightmare"},
        {Scenario::OneRoom, "OneRoom"},
    }};
    for (const auto& [value, name] : names)
    {
        if (value == scenario)
        {
            json = name;
            return;
        }
    }
    json = names.front().second;
}

std::string clearedScenarioKey(Scenario scenario)
{
    // Conversion goes through to_json above, and dump then wraps the name in quotes.
    return nlohmann::json(scenario).dump();
}

std::unique_ptr<ScenarioBuilderInterface> createScenarioBuilder(Scenario scenario)
{
    // There is no default case: a value outside the enumerators leaves the switch and reaches the
    // throw below. Each call returns a new builder that the caller owns.
    switch (scenario)
    {
    case Scenario::Tutorial1:
        return std::make_unique<TutorialScenarioBuilder>();
    case Scenario::Easy:
        return std::make_unique<EasyScenarioBuilder>();
    case Scenario::Normal:
        return std::make_unique<NormalScenarioBuilder>();
    case Scenario::Hard:
        return std::make_unique<HardScenarioBuilder>();
    case Scenario::Nightmare:
        return std::make_unique<NightmareScenarioBuilder>();
    case Scenario::OneRoom:
        return std::make_unique<OneRoomScenarioBuilder>();
    }
    throw std::runtime_error("unsupported scenario");
}
