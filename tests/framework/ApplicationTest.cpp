/*
 * Drives yiv::Application's screen stack with RecordingState screens, each of which appends every
 * hook call to a shared log. The log is compared with the exact order expected from pushes, pops,
 * exits and messages requested during a frame. A Script lets each screen act in one hook, most
 * often calling requestExit from handleInput so that run() returns after a known number of frames.
 * The fixture changes into a temporary working folder and opens a small window for each test. The
 * ApplicationStreams tests check that the application sends the standard streams and SFML's error
 * stream into stdout.txt and stderr.txt in that folder, and falls back to the terminal when a file
 * cannot be made.
 */
#include "framework/Application.hpp"

#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Everything the screens of one test did, in order.
using Log = std::vector<std::string>;

// A forward declaration is needed because Script's callbacks take the screen by reference.
class RecordingState;

// What a recording screen does besides logging.
struct Script
{
    // An empty std::function means that hook only logs.
    std::function<void(RecordingState&)> onConstruct = {};
    std::function<void(RecordingState&)> onInput = {};
    std::function<void(RecordingState&)> onLogic = {};
    std::function<void(RecordingState&, const std::string&)> onUncoveredDo = {};
};

// A screen that logs each call and runs a scripted action in a chosen hook.
class RecordingState : public yiv::AppState
{
public:
    // Construction is logged before onConstruct runs, so a screen pushed from that hook logs its
    // own construction after this one.
    RecordingState(yiv::Application& app, Log& log, std::string name, sf::Color color = sf::Color::Black,
                   Script script = {})
        : AppState(app, color), log(log), name(std::move(name)), script(std::move(script))
    {
        log.push_back(this->name + ".construct");
        if (this->script.onConstruct)
            this->script.onConstruct(*this);
    }
    ~RecordingState() override { log.push_back(name + ".destroy"); }

    void handleInput() override
    {
        log.push_back(name + ".input");
        if (script.onInput)
            script.onInput(*this);
    }
    void updateLogic() override
    {
        log.push_back(name + ".logic");
        if (script.onLogic)
            script.onLogic(*this);
    }
    void render() override
    {
        log.push_back(name + ".render");
        // The window was cleared with the clear colour of the screen on top.
        const sf::Vector2u size = app.window.renderWindow.getSize();
        // Copies what the window holds so far, before this screen draws, and reads the pixel at
        // (0, 0).
        sf::Texture capture;
        capture.create(size.x, size.y);
        capture.update(app.window.renderWindow);
        const sf::Color pixel = capture.copyToImage().getPixel(0, 0);
        // A mismatch adds an extra entry, which breaks the exact log comparisons of the frame
        // tests.
        if (pixel != clearColor)
            log.push_back(name + ".wrong-clear-colour");
    }
    void onUncovered(const std::string& message) override
    {
        // "!unfocused" is added when focused is still false at that moment, so the expected logs
        // also confirm that focus is restored before the message arrives.
        log.push_back(name + ".uncovered(" + message + ")" + (focused ? "" : "!unfocused"));
        if (script.onUncoveredDo)
            script.onUncoveredDo(*this, message);
    }
    void onCovered() override { log.push_back(name + ".covered"); }

    Log& log;
    std::string name;
    Script script;
};

class ApplicationTest : public ::testing::Test
{
protected:
    hedtest::TempDir folder;
    // The application writes its log files into the current folder, so each test runs in a fresh
    // one.
    hedtest::ScopedWorkingDirectory cwd{folder.path()};
    yiv::Window window{yiv::WindowConfig{{64, 48}, "test", false}};
    Log log;
};

TEST_F(ApplicationTest, PushInHandleInputStillUpdatesTheSenderAndDrawsTheNewTopSameFrame)
{
    yiv::Application app(window);
    int frame = 0;
    Script script;
    // B is pushed only in the first frame; frame counts inputs across every frame.
    script.onInput = [&](RecordingState& self)
    {
        if (frame++ == 0)
            self.app.pushState<RecordingState>(log, "B", sf::Color::Red,
                                               Script{.onInput = [](RecordingState& b)
                                                      {
                                                          b.app.requestExit();
                                                      }});
    };
    app.pushState<RecordingState>(log, "A", sf::Color::Blue, script);
    app.run();

    // B is placed at once: A.covered follows B.construct. A still finishes its logic that frame,
    // and only B, now on top, renders. B's exit the next frame destroys B, then A.
    const Log expected = {"A.construct", "A.input", "B.construct", "A.covered", "A.logic",  "B.render",
                          "B.input",     "B.logic", "B.render",    "B.destroy", "A.destroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(ApplicationTest, PopRequestedInInputStillRunsTheFrameAndDestroysAfterDisplay)
{
    yiv::Application app(window);
    app.pushState<RecordingState>(log, "Base", sf::Color::Green,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestExit();
                                         }});
    app.pushState<RecordingState>(log, "Top", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestPop("bye");
                                         }});
    log.clear();
    app.run();
    // Top's pop waits until after its render. Base then gets the message and runs a full frame
    // before it exits.
    const Log expected = {"Top.input",  "Top.logic",  "Top.render",  "Top.destroy", "Base.uncovered(bye)",
                          "Base.input", "Base.logic", "Base.render", "Base.destroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(ApplicationTest, MessageFallsThroughSeveralScreensInOneFrame)
{
    yiv::Application app(window);
    // Each middle screen passes "Fall" on by popping itself from onUncovered, so the message runs
    // down the stack.
    const auto forward = [](RecordingState& s, const std::string& message)
    {
        if (message == "Fall")
            s.app.requestPop(message);
    };
    int frames = 0;
    app.pushState<RecordingState>(log, "Menu", sf::Color::Black,
                                  Script{.onInput = [&](RecordingState& s)
                                         {
                                             ++frames;
                                             s.app.requestExit();
                                         }});
    app.pushState<RecordingState>(log, "Mid1", sf::Color::Black, Script{.onUncoveredDo = forward});
    app.pushState<RecordingState>(log, "Mid2", sf::Color::Black, Script{.onUncoveredDo = forward});
    app.pushState<RecordingState>(log, "Top", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestPop("Fall");
                                         }});
    log.clear();
    app.run();
    // Both middle screens are uncovered and destroyed without running any hook of their own. Menu
    // then runs its frame, and its exit ends the run.
    const Log expected = {"Top.input",
                          "Top.logic",
                          "Top.render",
                          "Top.destroy",
                          "Mid2.uncovered(Fall)",
                          "Mid2.destroy",
                          "Mid1.uncovered(Fall)",
                          "Mid1.destroy",
                          "Menu.uncovered(Fall)",
                          "Menu.input",
                          "Menu.logic",
                          "Menu.render",
                          "Menu.destroy"};
    EXPECT_EQ(log, expected);
    // One Menu input shows that the whole chain of pops happened at the end of a single frame.
    EXPECT_EQ(frames, 1);
}

TEST_F(ApplicationTest, ExitDestroysEveryScreenTopFirstAfterTheFrame)
{
    yiv::Application app(window);
    app.pushState<RecordingState>(log, "A");
    app.pushState<RecordingState>(log, "B");
    app.pushState<RecordingState>(log, "C", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestExit();
                                         }});
    log.clear();
    app.run();
    // Exit destroys the screens from the top down, after the current frame has rendered.
    const Log expected = {"C.input", "C.logic", "C.render", "C.destroy", "B.destroy", "A.destroy"};
    EXPECT_EQ(log, expected);
    // Ending the run does not close the window.
    EXPECT_TRUE(window.isOpen()) << "the application never closes the window";
}

TEST_F(ApplicationTest, LaterRequestReplacesEarlierInTheSameFrame)
{
    yiv::Application app(window);
    int baseFrames = 0;
    app.pushState<RecordingState>(log, "Base", sf::Color::Black,
                                  Script{.onInput = [&](RecordingState& s)
                                         {
                                             if (++baseFrames == 2)
                                                 s.app.requestPop("");
                                         }});
    app.pushState<RecordingState>(log, "Top", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestExit();
                                             // The later pop replaces the exit requested just
                                             // before it in the same frame.
                                             s.app.requestPop("again");
                                         }});
    log.clear();
    app.run();
    // The pop replaced the exit: only Top went, Base ran two more frames and popped itself.
    EXPECT_EQ(baseFrames, 2);
    // Entries 0 to 2 are Top's input, logic and render.
    EXPECT_EQ(log.at(3), "Top.destroy");
    EXPECT_EQ(log.at(4), "Base.uncovered(again)");
    EXPECT_EQ(log.back(), "Base.destroy");
}

TEST_F(ApplicationTest, ExitAfterPopCancelsThePop)
{
    yiv::Application app(window);
    app.pushState<RecordingState>(log, "A");
    app.pushState<RecordingState>(log, "B", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestPop("x");
                                             // Here the exit comes last, so it replaces the pop,
                                             // and A never gets an uncovered message.
                                             s.app.requestExit();
                                         }});
    log.clear();
    app.run();
    const Log expected = {"B.input", "B.logic", "B.render", "B.destroy", "A.destroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(ApplicationTest, ScreenPushedFromAConstructorEndsAboveItsMaker)
{
    yiv::Application app(window);
    app.pushState<RecordingState>(log, "Old");
    log.clear();
    Script makeB;
    // A's constructor pushes B, so B is constructed before A has been placed.
    makeB.onConstruct = [&](RecordingState& a)
    {
        a.app.pushState<RecordingState>(log, "B", sf::Color::Black,
                                        Script{.onInput = [](RecordingState& b)
                                               {
                                                   b.app.requestPop("");
                                               }});
    };
    makeB.onInput = [](RecordingState& a)
    {
        a.app.requestExit();
    };
    app.pushState<RecordingState>(log, "A", sf::Color::Black, makeB);

    // Old is covered once (by A), A once (by B); B is top.
    const Log placed = {"A.construct", "B.construct", "Old.covered", "A.covered"};
    EXPECT_EQ(log, placed);
    log.clear();
    app.run();
    // B's pop uncovers A with the empty message, and A's exit then tears down A and Old.
    const Log frames = {"B.input", "B.logic", "B.render", "B.destroy", "A.uncovered()",
                        "A.input", "A.logic", "A.render", "A.destroy", "Old.destroy"};
    EXPECT_EQ(log, frames);
}

TEST_F(ApplicationTest, ConstructorThatThrowsLeavesTheStackUsable)
{
    struct Throwing : yiv::AppState
    {
        explicit Throwing(yiv::Application& app) : AppState(app, sf::Color::Black)
        {
            throw std::runtime_error("no");
        }
        void handleInput() override {}
    };
    yiv::Application app(window);
    // The constructor's exception reaches the caller of pushState.
    EXPECT_THROW(app.pushState<Throwing>(), std::runtime_error);
    app.pushState<RecordingState>(log, "A", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestExit();
                                         }});
    // Pushing A afterwards logs only its construction; by the test's message, this means A was
    // placed at once and the failed push left no pending state behind.
    EXPECT_EQ(log, Log{"A.construct"}) << "placed at once, so the push depth was restored";
}

TEST_F(ApplicationTest, PoppingTheLastScreenEndsRunAndLeavesTheWindowOpen)
{
    yiv::Application app(window);
    app.pushState<RecordingState>(log, "Only", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestPop("");
                                         }});
    app.run();
    EXPECT_EQ(log.back(), "Only.destroy");
    // The stack is empty, so run() ends by itself; the window stays open.
    EXPECT_TRUE(window.isOpen());
}

TEST_F(ApplicationTest, SteppedFramesCarryOutTheirPopAtTheEndOfEachFrame)
{
    yiv::Application app(window);
    // An empty stack reports null here rather than failing.
    EXPECT_EQ(app.topState(), nullptr);
    app.pushState<RecordingState>(log, "Base");
    app.pushState<RecordingState>(log, "Top", sf::Color::Black,
                                  Script{.onInput = [](RecordingState& s)
                                         {
                                             s.app.requestPop("done");
                                         }});
    ASSERT_EQ(app.stateCount(), 2u);
    EXPECT_EQ(static_cast<RecordingState*>(app.topState())->name, "Top");
    log.clear();

    // runFrame carries out the pop at the end of this frame, so the count drops right away.
    app.runFrame();
    EXPECT_EQ(app.stateCount(), 1u);
    EXPECT_EQ(static_cast<RecordingState*>(app.topState())->name, "Base");
    app.runFrame();
    // The second frame is Base's own, and it does not pop.
    const Log expected = {"Top.input",  "Top.logic",  "Top.render", "Top.destroy", "Base.uncovered(done)",
                          "Base.input", "Base.logic", "Base.render"};
    EXPECT_EQ(log, expected);
}

TEST_F(ApplicationTest, BelowFlagsRunTheDeepestScreenFirst)
{
    // No screen of the game sets these flags, but the mechanism stays.
    const auto letBelowThrough = [](RecordingState& s)
    {
        // Set in onConstruct, before the screen is placed.
        s.updateStateBelow = true;
        s.drawStateBelow = true;
    };
    yiv::Application app(window);
    app.pushState<RecordingState>(log, "A");
    app.pushState<RecordingState>(log, "B", sf::Color::Black, Script{.onConstruct = letBelowThrough});
    app.pushState<RecordingState>(log, "C", sf::Color::Black,
                                  Script{.onConstruct = letBelowThrough,
                                         .onInput = [](RecordingState& s)
                                         {
                                             s.app.requestExit();
                                         }});
    log.clear();
    app.run();
    // Each screen lets the one below run, so input and logic go from A up to C, and rendering goes
    // in the same order after all updates. C's exit then destroys the screens from the top down.
    const Log expected = {"A.input",  "A.logic",  "B.input",  "B.logic",   "C.input",   "C.logic",
                          "A.render", "B.render", "C.render", "C.destroy", "B.destroy", "A.destroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(ApplicationTest, FrameTimeIsStoredAfterEachFrame)
{
    yiv::Application app(window);
    float seen = -1.f;
    int frames = 0;
    app.pushState<RecordingState>(log, "A", sf::Color::Black,
                                  Script{.onInput = [&](RecordingState& s)
                                         {
                                             // The first frame takes at least 20 ms, so the second
                                             // frame reads a deltaTime of at least 0.019 s.
                                             if (++frames == 1)
                                                 sf::sleep(sf::milliseconds(20));
                                             else
                                             {
                                                 seen = s.app.time.deltaTime;
                                                 s.app.requestExit();
                                             }
                                         }});
    app.run();
    EXPECT_GE(seen, 0.019f);
    // The upper bound catches a time in the wrong unit, such as milliseconds.
    EXPECT_LT(seen, 10.f);
    // deltaTime must equal the stored elapsed time in seconds, computed from its microseconds.
    EXPECT_FLOAT_EQ(app.time.deltaTime, static_cast<float>(app.time.elapsed.asMicroseconds()) / 1000000.0f);
}

TEST(ApplicationStreams, RedirectedWhileAliveAndRestoredAfter)
{
    hedtest::TempDir folder;
    hedtest::ScopedWorkingDirectory cwd(folder.path());
    {
        // Only "to stdout" is expected afterwards, so the old contents must be overwritten, not
        // appended to.
        std::ofstream stale(folder.path() / "stdout.txt");
        stale << "old contents";
    }
    std::streambuf* const coutBefore = std::cout.rdbuf();
    std::streambuf* const cerrBefore = std::cerr.rdbuf();
    std::streambuf* const errBefore = sf::err().rdbuf();
    {
        yiv::Window window(yiv::WindowConfig{{32, 32}, "t", false});
        yiv::Application app(window);
        std::cout << "to stdout" << std::flush;
        std::cerr << "cerr-1 ";
        sf::err() << "sferr ";
        // The three writes to the error streams land in stderr.txt in the order made, with SFML's
        // error stream in the same file.
        std::cerr << "cerr-2" << std::flush;
    }
    // Destroying the application puts back the stream buffers that were in place before it.
    EXPECT_EQ(std::cout.rdbuf(), coutBefore);
    EXPECT_EQ(std::cerr.rdbuf(), cerrBefore);
    EXPECT_EQ(sf::err().rdbuf(), errBefore);
    EXPECT_EQ(hedtest::readFile(folder.path() / "stdout.txt"), "to stdout");
    EXPECT_EQ(hedtest::readFile(folder.path() / "stderr.txt"), "cerr-1 sferr cerr-2");
}

TEST(ApplicationStreams, ALogFileThatCannotBeMadeIsReportedOnceOnTheTerminalAndTheRunGoesOn)
{
    struct Case
    {
        bool stdoutBlocked;
        bool stderrBlocked;
        const char* report;
    };
    // A single report names both files when both are blocked; "{}" stands for the working folder.
    const Case cases[] = {
        {true, false, "Could not create stdout.txt (Is a directory) in '{}'"},
        {false, true, "Could not create stderr.txt (Is a directory) in '{}'"},
        {true, true, "Could not create stdout.txt (Is a directory) and stderr.txt (Is a directory) in '{}'"},
    };
    for (const Case& c : cases)
    {
        hedtest::TempDir folder;
        hedtest::ScopedWorkingDirectory cwd(folder.path());
        // A folder in the way fails the open whatever the user's rights.
        if (c.stdoutBlocked)
            std::filesystem::create_directory(folder.path() / "stdout.txt");
        if (c.stderrBlocked)
            std::filesystem::create_directory(folder.path() / "stderr.txt");
        // Opened first: what the window system says about it is no part of
        // what is checked.
        yiv::Window window(yiv::WindowConfig{{32, 32}, "t", false});
        std::ostringstream terminal;
        std::ostringstream terminalOutput;
        // The terminal is replaced with string streams, so the report and any fallback output can
        // be compared.
        std::streambuf* const cerrBefore = std::cerr.rdbuf(terminal.rdbuf());
        std::streambuf* const errBefore = sf::err().rdbuf(terminal.rdbuf());
        std::streambuf* const coutBefore = std::cout.rdbuf(terminalOutput.rdbuf());
        {
            yiv::Application app(window);
            std::cout << "to stdout" << std::flush;
            // When a file is blocked, this text goes to the terminal instead of being lost.
            std::cerr << "to stderr" << std::flush;
        }
        // Given back in working order: the end-of-run report still reaches it.
        std::cerr << "after";
        std::cerr.rdbuf(cerrBefore);
        sf::err().rdbuf(errBefore);
        std::cout.rdbuf(coutBefore);

        std::string expected = c.report;
        // Every report template holds "{}", so find always succeeds here.
        expected.replace(expected.find("{}"), 2, std::filesystem::current_path().string());
        expected += "; the program goes on, writing to the terminal instead.\n";
        // What a log that could not be made would have held is on the
        // terminal, not lost.
        EXPECT_EQ(terminal.str(), expected + (c.stderrBlocked ? "to stderr" : "") + "after");
        EXPECT_EQ(terminalOutput.str(), c.stdoutBlocked ? "to stdout" : "");
        if (!c.stdoutBlocked)
        {
            EXPECT_EQ(hedtest::readFile(folder.path() / "stdout.txt"), "to stdout");
        }
        if (!c.stderrBlocked)
        {
            EXPECT_EQ(hedtest::readFile(folder.path() / "stderr.txt"), "to stderr");
        }
    }
}

TEST(ApplicationStreams, ScreenDestructorsStillWriteIntoTheLog)
{
    struct Noisy : yiv::AppState
    {
        explicit Noisy(yiv::Application& app) : AppState(app, sf::Color::Black) {}
        // This runs while the application destroys its screens.
        ~Noisy() override { std::cerr << "bye from screen"; }
        void handleInput() override {}
    };
    hedtest::TempDir folder;
    hedtest::ScopedWorkingDirectory cwd(folder.path());
    {
        yiv::Window window(yiv::WindowConfig{{32, 32}, "t", false});
        yiv::Application app(window);
        app.pushState<Noisy>();
    }
    // The text is in the file, so the redirection stays in place until every screen is gone.
    EXPECT_EQ(hedtest::readFile(folder.path() / "stderr.txt"), "bye from screen");
}

} // namespace
