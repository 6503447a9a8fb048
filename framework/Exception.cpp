#include "framework/Exception.hpp"

namespace yiv
{

std::string composeExceptionText(const std::string& message, const boost::stacktrace::stacktrace& trace)
{
    // An empty trace (capture failed) prints as nothing, leaving the text to end
    // right after the "Stacktrace: " label.
    return "Error message: " + message + "\n\nStacktrace: " + boost::stacktrace::to_string(trace);
}

Exception::Exception(const std::string& message, const boost::stacktrace::stacktrace& trace)
    : std::runtime_error(composeExceptionText(message, trace))
{
}

} // namespace yiv
