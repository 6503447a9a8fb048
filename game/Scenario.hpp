#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

class ScenarioBuilderInterface;

// The playable runs. Tutorial1 has a recipe but no screen offers it.
enum class Scenario : std::int32_t
{
    Tutorial1 = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
    Nightmare = 4,
    OneRoom = 5,
};

// Writes the scenario's name as a JSON string; its dumped text, quotes
// included, is the key of a cleared scenario in the settings. A value outside
// the six is written as "Tutorial1". There is no reading direction.
void to_json(nlohmann::json& json, Scenario scenario);

// The scenario's key among the cleared scenarios of the settings: its JSON
// name in compact form, quotes included ("\"Easy\"" for Easy).
std::string clearedScenarioKey(Scenario scenario);

// The recipe of `scenario`; throws std::runtime_error "unsupported scenario"
// for a value outside the six.
std::unique_ptr<ScenarioBuilderInterface> createScenarioBuilder(Scenario scenario);
