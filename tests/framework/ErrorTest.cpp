/*
 * Checks that yiv::Exception builds its what() text from "Error message: ", the message, two line
 * feeds, "Stacktrace: " and then the trace. It also checks that the exception is caught and copied
 * as a std::runtime_error, and that yiv::Error holds a message plus a trace whose first frame is
 * where the Error was built.
 */
#include "framework/Error.hpp"

#include "framework/Exception.hpp"

#include <gtest/gtest.h>

#include <string>

namespace
{

// noinline keeps this function as a frame of its own, so trace[0] can name it rather than the test
// body it would be inlined into.
[[gnu::noinline]] yiv::Error makeErrorHere()
{
    return yiv::Error("could not read");
}

} // namespace

TEST(Exception, TextIsMessageThenTrace)
{
    const yiv::Exception exception("Could not copy source texture to atlas");
    const std::string text = exception.what();
    const std::string head = "Error message: Could not copy source texture to atlas\n\nStacktrace: ";
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_GT(text.size(), head.size()) << "the trace should follow the label";
}

TEST(Exception, EmptyMessageLeavesPrefixThenTwoLineFeeds)
{
    const yiv::Exception exception("");
    EXPECT_EQ(std::string(exception.what()).rfind("Error message: \n\nStacktrace: ", 0), 0u);
}

TEST(Exception, EmptyTraceEndsAfterTheLabel)
{
    // A stacktrace with skip 0 and max depth 0 holds no frames, so the text must end right after
    // the label.
    const yiv::Exception exception("m", boost::stacktrace::stacktrace(0, 0));
    EXPECT_EQ(std::string(exception.what()), "Error message: m\n\nStacktrace: ");
}

TEST(Exception, IsARuntimeErrorAndCopyable)
{
    try
    {
        throw yiv::Exception("boom");
    }
    catch (const std::runtime_error& caught)
    {
        // Copying through the base type checks that the formatted text survives slicing down to
        // std::runtime_error.
        const std::runtime_error copy = caught;
        EXPECT_STREQ(copy.what(), caught.what());
        return;
    }
    FAIL() << "not caught as std::runtime_error";
}

TEST(Error, TraceStartsWhereTheErrorWasMade)
{
    const yiv::Error error = makeErrorHere();
    EXPECT_EQ(error.message, "could not read");
    ASSERT_FALSE(error.trace.empty());
    EXPECT_NE(error.trace[0].name().find("makeErrorHere"), std::string::npos)
        << boost::stacktrace::to_string(error.trace);
}

TEST(Error, CopiesAsAValue)
{
    const yiv::Error original("x");
    yiv::Error copy = original;
    copy.message = "y";
    EXPECT_EQ(original.message, "x");
    // The equal sizes show that the copy kept its own trace while its message was changed alone.
    EXPECT_EQ(copy.trace.size(), original.trace.size());
}
