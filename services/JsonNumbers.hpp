#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <utility>

// Number reads for the settings file with the JSON library's conversions (a
// fraction is cut off for integers), except that a number that the target type
// cannot hold is rejected instead of being wrapped or converted with undefined
// behaviour.
namespace jsonnumbers
{

enum class Booleans
{
    Rejected,  // the value must be a number
    AsNumbers, // true and false read as 1 and 0
};

[[noreturn]] inline void rejectNumber(const nlohmann::json& json)
{
    throw nlohmann::json::out_of_range::create(406, "number " + json.dump() + " does not fit the setting",
                                               &json);
}

// Whole numbers must fit the field as they stand: a width of 2^32 does not wrap to 0.
template <std::integral Int, std::integral Stored>
Int checkedInteger(Stored value, const nlohmann::json& json)
{
    if (!std::in_range<Int>(value))
        rejectNumber(json);
    return static_cast<Int>(value);
}

template <std::integral Int> Int readInteger(const nlohmann::json& json, Booleans booleans)
{
    switch (json.type())
    {
    case nlohmann::json::value_t::number_integer:
        return checkedInteger<Int>(json.get<nlohmann::json::number_integer_t>(), json);
    case nlohmann::json::value_t::number_unsigned:
        return checkedInteger<Int>(json.get<nlohmann::json::number_unsigned_t>(), json);
    case nlohmann::json::value_t::number_float:
    {
        const double value = std::trunc(json.get<double>());
        // The upper bound max + 1 is a power of two and so exact in a double.
        const double upperBound = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
        if (!(value >= static_cast<double>(std::numeric_limits<Int>::min()) && value < upperBound))
            rejectNumber(json);
        return static_cast<Int>(value);
    }
    case nlohmann::json::value_t::boolean:
        if (booleans == Booleans::AsNumbers)
            return json.get<bool>() ? 1 : 0;
        [[fallthrough]];
    default:
        throw nlohmann::json::type_error::create(
            302, std::string("type must be number, but is ") + json.type_name(), &json);
    }
}

// Any JSON number, and true and false as 1 and 0. A number beyond the range of a
// float would in practice become infinity, which the next save writes as null and
// the next start then rejects.
inline float readFloat(const nlohmann::json& json)
{
    if (json.is_number_float())
    {
        const double value = json.get<double>();
        if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            rejectNumber(json);
        return static_cast<float>(value);
    }
    return json.get<float>();
}

} // namespace jsonnumbers
