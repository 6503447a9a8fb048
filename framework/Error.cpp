/*
 * Stores a failure's message and its captured stack trace, taking both by move.
 */
#include "framework/Error.hpp"

#include <utility>

namespace yiv
{

Error::Error(std::string message, boost::stacktrace::stacktrace trace)
    : message(std::move(message)), trace(std::move(trace))
{
}

} // namespace yiv
