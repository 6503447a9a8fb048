#pragma once

#include <boost/stacktrace/stacktrace.hpp>

#include <string>

namespace yiv
{

// The failure value of every fallible loader: a message and the call stack
// where the failure was detected.
struct Error
{
    // The default argument is evaluated at the call site, so the trace starts
    // in the function that made the error.
    explicit Error(std::string message,
                   boost::stacktrace::stacktrace trace = boost::stacktrace::stacktrace());

    std::string message;
    boost::stacktrace::stacktrace trace;
};

} // namespace yiv
