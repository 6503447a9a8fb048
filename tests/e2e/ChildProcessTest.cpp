// How the tests start a child process: the end-to-end harness starts its
// servers and programs this way, the audio tests rerun one of their own.

#include "support/process/ChildProcess.hpp"

#include "support/FileContents.hpp"
#include "support/ScopedVariable.hpp"
#include "support/TempDir.hpp"
#include "support/process/ChildEnvironment.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// Each case runs the same inherited list through childEnvironment with its own prefix and
// overrides; the list holds an entry with an empty value, one with no '=' at all, and "ALSOFTER",
// whose name shares letters with the prefix but not its underscore.
TEST(ChildEnvironment, DropsThePrefixAndTheOverriddenNamesAndAddsTheOverrides)
{
    const std::vector<std::string> inherited = {"PATH=/usr/bin", "ALSOFT_DRIVERS=pulse", "ALSOFT_CONF=/x",
                                                "ALSOFTER=kept", "HOME=/root",           "EMPTY=",
                                                "NAMEONLY"};
    struct Case
    {
        const char* what;
        std::string prefix;
        std::map<std::string, std::string> overrides;
        std::vector<std::string> expected;
    };
    // In the second case ALSOFT_DRIVERS and ALSOFT_CONF are dropped by the prefix and
    // ALSOFT_DRIVERS comes back once with the override's value; in the third, even the entry
    // without '=' is replaced by "NAMEONLY=1" rather than kept beside it.
    const Case cases[] = {
        {"an empty prefix removes nothing", "", {}, inherited},
        {"a prefix removes by name only",
         "ALSOFT_",
         {{"ALSOFT_DRIVERS", "null"}},
         {"PATH=/usr/bin", "ALSOFTER=kept", "HOME=/root", "EMPTY=", "NAMEONLY", "ALSOFT_DRIVERS=null"}},
        {"an override replaces the inherited value, never adds a second",
         "",
         {{"HOME", "/tmp"}, {"EMPTY", "now set"}, {"NAMEONLY", "1"}},
         {"PATH=/usr/bin", "ALSOFT_DRIVERS=pulse", "ALSOFT_CONF=/x", "ALSOFTER=kept", "HOME=/tmp",
          "EMPTY=now set", "NAMEONLY=1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Only the set of entries is checked, not their order.
        EXPECT_THAT(hedtest::childEnvironment(inherited, c.overrides, c.prefix),
                    UnorderedElementsAreArray(c.expected));
    }
}

TEST(ChildProcess, TheChildGetsTheEnvironmentTheRuleGivesAndItsOutputGoesToTheFile)
{
    // Both variables are set in this test process's own environment, so the child inherits them
    // unless the prefix drops them.
    const hedtest::ScopedVariable removed("HED_CHILD_TEST_REMOVED", "1");
    const hedtest::ScopedVariable replaced("HED_CHILD_TEST_REPLACED", "old");
    hedtest::TempDir dir;
    // With the prefix "HED_CHILD_TEST_REM", HED_CHILD_TEST_REMOVED is dropped, while
    // HED_CHILD_TEST_REPLACED does not match it and is only overridden; with the empty prefix both
    // pass through.
    for (const std::string prefix : {"", "HED_CHILD_TEST_REM"})
    {
        SCOPED_TRACE("prefix '" + prefix + "'");
        hedtest::Launch launch;
        launch.program = "/usr/bin/env";
        // Entries end in a null character: a value may hold line ends.
        launch.arguments = {"-0"};
        launch.environment = {{"HED_CHILD_TEST_REPLACED", "new"}};
        launch.removedPrefix = prefix;
        launch.outputFile = dir.path() / "environment.txt";
        hedtest::ChildProcess child(launch);
        // A child that has not exited within 20 seconds fails the test here rather than hanging
        // it.
        ASSERT_EQ(child.waitForExit(20s), 0);

        std::vector<std::string> seen;
        std::istringstream text(hedtest::readFile(launch.outputFile));
        // Splitting on '\0' gives one entry per variable; the null after the last entry yields no
        // empty entry, since getline fails at the end of the text.
        for (std::string entry; std::getline(text, entry, '\0');)
            seen.push_back(entry);
        // The expectation applies the same rule to this process's current environment, so the test
        // holds whatever else the machine has set.
        EXPECT_THAT(seen, UnorderedElementsAreArray(hedtest::childEnvironment(hedtest::currentEnvironment(),
                                                                              launch.environment, prefix)));
        EXPECT_THAT(seen, testing::Contains(std::string("PATH=") + std::getenv("PATH")));
        EXPECT_THAT(seen, testing::Contains("HED_CHILD_TEST_REPLACED=new"));
        // Exactly one copy with the empty prefix and none with the other.
        EXPECT_EQ(std::ranges::count(seen, "HED_CHILD_TEST_REMOVED=1"), prefix.empty() ? 1 : 0);
    }
}

TEST(ChildProcess, GivesTheExitCodeOrTheSignalThatEndedIt)
{
    // A child ended by a signal is reported as 128 plus the signal's number, so SIGKILL (9) gives
    // 137.
    const std::pair<const char*, int> cases[] = {{"exit 0", 0}, {"exit 7", 7}, {"kill -KILL $$", 128 + 9}};
    for (const auto& [script, expected] : cases)
    {
        hedtest::Launch launch;
        launch.program = "/bin/sh";
        launch.arguments = {"-c", script};
        EXPECT_EQ(hedtest::ChildProcess(launch).wait(), expected) << script;
    }
}

// Each case points one path of the launch into a folder that does not exist, and the error must
// name that path.
TEST(ChildProcess, WhatCannotBeOpenedForTheChildIsNamedWithTheReason)
{
    hedtest::TempDir dir;
    const std::filesystem::path missing = dir.path() / "no such folder";
    struct Case
    {
        const char* what;
        std::function<void(hedtest::Launch&)> change;
        std::filesystem::path named;
    };
    const Case cases[] = {
        {"output", [&](hedtest::Launch& l) { l.outputFile = missing / "out.txt"; }, missing / "out.txt"},
        {"error stream", [&](hedtest::Launch& l) { l.errorFile = missing / "err.txt"; }, missing / "err.txt"},
        {"working folder", [&](hedtest::Launch& l) { l.workingFolder = missing; }, missing},
        {"program", [&](hedtest::Launch& l) { l.program = missing / "program"; }, missing / "program"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        hedtest::Launch launch;
        // A program that exists and succeeds, so that only the changed field can make the start
        // fail.
        launch.program = "/bin/true";
        c.change(launch);
        try
        {
            hedtest::ChildProcess child(launch);
            // Getting here means the constructor did not throw.
            FAIL() << "started";
        }
        catch (const std::runtime_error& error)
        {
            // The message must quote the path and carry the system's text for a missing file.
            EXPECT_THAT(error.what(), HasSubstr("'" + c.named.string() + "': No such file or directory"));
        }
    }
}

} // namespace
