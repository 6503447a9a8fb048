#pragma once

#include <functional>

// A float setting that tells a listener about its value: once when it is made, and
// whenever a writer assigns `value` and then calls `onChange` with it. An empty
// `onChange` throws std::bad_function_call.
struct NotifyingFloat
{
    NotifyingFloat(float value, std::function<void(float)> onChange)
        : value(value), onChange(std::move(onChange))
    {
        this->onChange(this->value);
    }

    float value;
    std::function<void(float)> onChange;
};
