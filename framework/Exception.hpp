#pragma once

#include <boost/stacktrace/stacktrace.hpp>

#include <stdexcept>
#include <string>

namespace yiv
{

// Thrown when the program cannot go on; what() already holds the message and
// the stack trace of the place that threw.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string& message,
                       const boost::stacktrace::stacktrace& trace = boost::stacktrace::stacktrace());
};

// "Error message: <message>\n\nStacktrace: <trace>"
std::string composeExceptionText(const std::string& message, const boost::stacktrace::stacktrace& trace);

} // namespace yiv
