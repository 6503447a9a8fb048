/*
 * Tests how JsonLoader turns clip and animation-state JSON into frame grids, mostly table by
 * table. Each case is parsed from memory through parseClip or parseStates. capture records the
 * kind of exception thrown and its message in an Outcome. A case can then expect either a frame
 * list or a failure kind plus a message fragment. Further tests cover the over-count warning, a
 * failed Clip::init, the frame limit across states, and reading from files and from a stream cut
 * short.
 */
#include "framework/Exception.hpp"
#include "framework/JsonLoader.hpp"
#include "support/TempDir.hpp"

#include <SFML/System/MemoryInputStream.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The kind of exception capture caught; Nothing means the parse returned normally.
enum class Thrown
{
    Nothing,
    YivException,
    JsonTypeError,
    JsonParseError,
};

struct Outcome
{
    Thrown thrown = Thrown::Nothing;
    std::string text;
};

// Any exception other than the three caught kinds leaves capture and fails the test.
template <typename Parse> Outcome capture(Parse&& parse)
{
    try
    {
        parse();
        return {};
    }
    catch (const yiv::Exception& e)
    {
        return {Thrown::YivException, e.what()};
    }
    catch (const nlohmann::json::type_error& e)
    {
        return {Thrown::JsonTypeError, e.what()};
    }
    catch (const nlohmann::json::parse_error& e)
    {
        return {Thrown::JsonParseError, e.what()};
    }
}

// The stream reads straight from the document's buffer, which stays alive for the whole call.
yiv::Clip parseClip(const std::string& document)
{
    sf::MemoryInputStream stream;
    stream.open(document.data(), document.size());
    return yiv::JsonLoader::parseClip(stream);
}

yiv::AnimationStates parseStates(const std::string& document)
{
    sf::MemoryInputStream stream;
    stream.open(document.data(), document.size());
    return yiv::JsonLoader::parseAnimationStates(stream);
}

// One rectangle per corner, all of the same size, in the order given.
std::vector<sf::IntRect> grid(std::initializer_list<sf::Vector2i> corners, sf::Vector2i size)
{
    std::vector<sf::IntRect> frames;
    for (const sf::Vector2i corner : corners)
        frames.emplace_back(corner, size);
    return frames;
}

// Four columns at x 0, 16, 32 and 48 in each of two rows, row by row.
const std::vector<sf::IntRect> eightOf16 =
    grid({{0, 0}, {16, 0}, {32, 0}, {48, 0}, {0, 16}, {16, 16}, {32, 16}, {48, 16}}, {16, 16});

const std::string frame16 = R"("frame": {"width": 16, "height": 16}, )";
const std::string bounds64x32 = R"("bounds": {"left": 0, "top": 0, "width": 64, "height": 32})";

struct ClipCase
{
    const char* what;
    std::string document;
    std::vector<sf::IntRect> frames; // when it parses
    Thrown thrown = Thrown::Nothing;
    // Must occur in the exception message; unused when nothing is thrown.
    const char* textPart = "";
};

} // namespace

TEST(ClipFile, DocumentsGiveTheirGridsOrFailClearly)
{
    // Counts are cut to integers: 2.9 gives 2, true gives 1, and 4294967299, which is 2^32 + 3,
    // gives 3. With spacing a column steps by frame plus gap, so width 34 gives (34 - 10) / 12 + 1
    // = 3 columns at 5, 17 and 29, and height 23 gives (23 - 10) / 13 + 1 = 2 rows at 7 and 20;
    // width 33 gives 23 / 12 + 1 = 2 columns. A count of 3 keeps a 2147483647-square grid usable,
    // while all its frames pass the 1048576 limit.
    const std::vector<ClipCase> cases = {
        {"every frame", "{" + frame16 + bounds64x32 + "}", eightOf16},
        {"six of them", "{" + frame16 + bounds64x32 + R"(, "nframes": 6})",
         std::vector<sf::IntRect>(eightOf16.begin(), eightOf16.begin() + 6)},
        {"float count truncates", "{" + frame16 + bounds64x32 + R"(, "nframes": 2.9})",
         std::vector<sf::IntRect>(eightOf16.begin(), eightOf16.begin() + 2)},
        {"boolean count", "{" + frame16 + bounds64x32 + R"(, "nframes": true})",
         std::vector<sf::IntRect>(eightOf16.begin(), eightOf16.begin() + 1)},
        {"count keeps its low 32 bits", "{" + frame16 + bounds64x32 + R"(, "nframes": 4294967299})",
         std::vector<sf::IntRect>(eightOf16.begin(), eightOf16.begin() + 3)},
        {"spacing", R"({"frame": {"width": 10, "height": 10}, "spacing": {"horizontal": 2, "vertical": 3},
                        "bounds": {"left": 5, "top": 7, "width": 34, "height": 23}, "ignored": [1]})",
         grid({{5, 7}, {17, 7}, {29, 7}, {5, 20}, {17, 20}, {29, 20}}, {10, 10})},
        {"spacing, one pixel short of a third column",
         R"({"frame": {"width": 10, "height": 10}, "spacing": {"horizontal": 2, "vertical": 3},
             "bounds": {"left": 5, "top": 7, "width": 33, "height": 23}})",
         grid({{5, 7}, {17, 7}, {5, 20}, {17, 20}}, {10, 10})},
        {"bounds of one frame", R"({"frame": {"width": 16, "height": 16},
                                    "bounds": {"left": -3, "top": 9, "width": 16, "height": 16}})",
         grid({{-3, 9}}, {16, 16})},
        {"huge grid but a small count",
         R"({"frame": {"width": 1, "height": 1}, "nframes": 3,
             "bounds": {"left": 0, "top": 0, "width": 2147483647, "height": 2147483647}})",
         grid({{0, 0}, {1, 0}, {2, 0}}, {1, 1})},

        {"zero frame without spacing",
         R"({"frame": {"width": 0, "height": 0}, )" + bounds64x32 + "}",
         {},
         Thrown::YivException,
         "Clip grid has no extent"},
        {"bounds narrower than a frame",
         R"({"frame": {"width": 16, "height": 16}, "bounds": {"left": 0, "top": 0, "width": 15, "height": 32}})",
         {},
         Thrown::YivException,
         "Clip bounds are smaller than one frame"},
        {"negative bounds",
         R"({"frame": {"width": 16, "height": 16}, "bounds": {"left": 0, "top": 0, "width": 64, "height": -32}})",
         {},
         Thrown::YivException,
         "Clip bounds are smaller than one frame"},
        {"frame plus spacing past 32 bits",
         R"({"frame": {"width": 4294967295, "height": 1}, "spacing": {"horizontal": 1, "vertical": 0},
             "bounds": {"left": 0, "top": 0, "width": 2147483647, "height": 1}})",
         {},
         Thrown::YivException,
         "Clip bounds are smaller than one frame"},
        {"every frame of a huge grid",
         R"({"frame": {"width": 1, "height": 1},
             "bounds": {"left": 0, "top": 0, "width": 2147483647, "height": 2147483647}})",
         {},
         Thrown::YivException,
         "exceeds the limit of 1048576"},
        {"frames past the pixel range",
         R"({"frame": {"width": 1000, "height": 1},
             "bounds": {"left": 2147483000, "top": 0, "width": 2000, "height": 1}})",
         {},
         Thrown::YivException,
         "outside the pixel range"},
        {"float beyond any integer",
         "{" + frame16 + bounds64x32 + R"(, "nframes": 1e300})",
         {},
         Thrown::YivException,
         "does not fit in 32 bits"},

        {"string count",
         "{" + frame16 + bounds64x32 + R"(, "nframes": "2"})",
         {},
         Thrown::JsonTypeError,
         "type must be number, but is string"},
        {"missing frame",
         "{" + bounds64x32 + "}",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with null"},
        {"null document",
         "null",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with null"},
        {"frame as an array",
         R"({"frame": [16, 16], )" + bounds64x32 + "}",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with array"},
        {"root an array",
         "[1, 2]",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with array"},
        {"missing height",
         R"({"frame": {"width": 16}, )" + bounds64x32 + "}",
         {},
         Thrown::JsonTypeError,
         "type must be number, but is null"},
        {"spacing null",
         "{" + frame16 + bounds64x32 + R"(, "spacing": null})",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with null"},
        {"deeply nested frame",
         R"({"frame": )" + std::string(100000, '[') + std::string(100000, ']') + ", " + bounds64x32 + "}",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with array"},
        {"comment", "{" + frame16 + bounds64x32 + "} // no", {}, Thrown::JsonParseError, "parse error"},
        {"empty", "", {}, Thrown::JsonParseError, "parse error"},
    };
    // In the error rows, 1000-wide frames from 2147483000 would reach past 2147483647, the largest
    // int, and 1e300 cannot be cut to 32 bits. The 100000 nested brackets still parse, so only the
    // type check fails. ASSERT_EQ on the kind ends the whole test at the first mismatch, so later
    // cases do not run.
    for (const ClipCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Filled only when parsing returns, and read only in that case.
        std::optional<yiv::Clip> clip;
        const Outcome outcome = capture([&] { clip = parseClip(c.document); });
        ASSERT_EQ(outcome.thrown, c.thrown) << outcome.text;
        if (c.thrown == Thrown::Nothing)
            EXPECT_EQ(clip->frames, c.frames);
        else
            EXPECT_NE(outcome.text.find(c.textPart), std::string::npos) << outcome.text;
    }
}

// A count of 9 over a grid of 8 warns on standard error and keeps all eight frames instead of
// failing. The expected warning is matched whole, including the doubled space before frameSpacing.
TEST(ClipFile, MoreFramesThanTheGridHoldsWarnsAndKeepsThemAll)
{
    testing::internal::CaptureStderr();
    const yiv::Clip clip = parseClip("{" + frame16 + bounds64x32 + R"(, "nframes": 9})");
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "yiv::Clip::init called with frame count '9', but only '8' frames are available given frameSize "
        "[16, 16], boundaries [[0, 0], [64, 32]] and  frameSpacing [0, 0]\n");
    EXPECT_EQ(clip.frames, eightOf16);
    EXPECT_EQ(clip.frameSize, sf::Vector2u(16, 16));
}

TEST(ClipFile, FailedInitLeavesTheClipAsItWas)
{
    yiv::Clip clip;
    // Rows step 16 + 2, so height 32 holds (32 - 16) / 18 + 1 = 1 row.
    clip.init({16, 16}, {0, 0, 64, 32}, 0, {1, 2});
    // The throwing init must leave the frames and frameSpacing of the first one, so frame(3) is
    // one past its three frames.
    EXPECT_THROW(clip.init({0, 0}, {0, 0, 64, 32}, 0, {0, 0}), yiv::Exception);
    EXPECT_EQ(clip.frames.size(), 3u) << "(64 - 16) / 17 + 1 columns, one row";
    EXPECT_EQ(clip.frameSpacing, sf::Vector2u(1, 2));
    EXPECT_THROW(clip.frame(3), std::out_of_range);
}

// Like ClipCase, but expects the frames of each named state.
struct StatesCase
{
    const char* what;
    std::string document;
    // The result must hold exactly these names, each with exactly these frames.
    std::map<std::string, std::vector<sf::IntRect>> states;
    Thrown thrown = Thrown::Nothing;
    const char* textPart = "";
};

TEST(AnimationStatesFile, DocumentsGiveTheirStatesOrFailClearly)
{
    // A state without frame or spacing takes them from defaults. So 8 x 8 frames over 32 x 8 give
    // four, cut to three by nframes, and 4 x 4 frames one pixel apart over width 9 give (9 - 4) /
    // 5 + 1 = 2. nlohmann::json keeps object keys sorted, so the state under "a" is read first and
    // wins the name "b". A state's own zero-width frame still replaces the defaults and counts as
    // no frame. One broken state fails the whole file, and 1048576 + 1 frames over the file trip
    // the limit at state b.
    const std::vector<StatesCase> cases = {
        {"defaults fill the frame",
         R"({"defaults": {"frame": {"width": 8, "height": 8}},
             "states": [{"name": "walk", "nframes": 3, "bounds": {"left": 0, "top": 8, "width": 32, "height": 8}}]})",
         {{"walk", grid({{0, 8}, {8, 8}, {16, 8}}, {8, 8})}}},
        {"defaults spacing, own frame",
         R"({"defaults": {"spacing": {"horizontal": 1, "vertical": 0}},
             "states": [{"name": "a", "frame": {"width": 4, "height": 4},
                         "bounds": {"left": 0, "top": 0, "width": 9, "height": 4}}]})",
         {{"a", grid({{0, 0}, {5, 0}}, {4, 4})}}},
        {"first of a name wins",
         R"({"defaults": {"frame": {"width": 8, "height": 8}}, "states": [
              {"name": "idle", "bounds": {"left": 0, "top": 0, "width": 8, "height": 8}},
              {"name": "idle", "bounds": {"left": 8, "top": 0, "width": 8, "height": 8}}]})",
         {{"idle", grid({{0, 0}}, {8, 8})}}},
        {"states as an object",
         R"({"states": {"z": {"name": "b", "frame": {"width": 2, "height": 2},
                                                     "bounds": {"left": 0, "top": 0, "width": 2, "height": 2}},
                                               "a": {"name": "b", "frame": {"width": 1, "height": 1},
                                                     "bounds": {"left": 0, "top": 0, "width": 1, "height": 1}}}})",
         {{"b", grid({{0, 0}}, {1, 1})}}},
        {"no states", R"({"defaults": {"frame": {"width": 8, "height": 8}}})", {}},
        {"empty object", "{}", {}},
        {"null document", "null", {}},

        {"zero width overrides the defaults",
         R"({"defaults": {"frame": {"width": 8, "height": 8}},
             "states": [{"name": "run", "frame": {"width": 0, "height": 8},
                         "bounds": {"left": 0, "top": 0, "width": 8, "height": 8}}]})",
         {},
         Thrown::YivException,
         "Error message: No frame was defined either in defaults block or for state run"},
        {"defaults not an object",
         R"({"defaults": 5, "states": [{"name": "s", "bounds": {"left": 0, "top": 0, "width": 8, "height": 8}}]})",
         {},
         Thrown::YivException,
         "No frame was defined either in defaults block or for state s"},
        {"a later broken state discards the earlier ones",
         R"({"defaults": {"frame": {"width": 8, "height": 8}}, "states": [
              {"name": "ok", "bounds": {"left": 0, "top": 0, "width": 8, "height": 8}},
              {"name": "bad", "bounds": {"left": 0, "top": 0, "width": 4, "height": 8}}]})",
         {},
         Thrown::YivException,
         "Clip bounds are smaller than one frame"},
        {"frames of the whole file past the limit",
         R"({"defaults": {"frame": {"width": 1, "height": 1}}, "states": [
              {"name": "a", "bounds": {"left": 0, "top": 0, "width": 1048576, "height": 1}},
              {"name": "b", "bounds": {"left": 0, "top": 0, "width": 1, "height": 1}}]})",
         {},
         Thrown::YivException,
         "Animation states hold more than 1048576 frames together; the limit is reached at state b"},
        {"name not a string",
         R"({"states": [{"name": 7}]})",
         {},
         Thrown::JsonTypeError,
         "type must be string, but is number"},
        {"state not an object",
         R"({"states": [3]})",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with number"},
        {"root an array",
         "[]",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with array"},
        {"missing bounds",
         R"({"states": [{"name": "x", "frame": {"width": 1, "height": 1}}]})",
         {},
         Thrown::JsonTypeError,
         "cannot use operator[] with a string argument with null"},
        {"deep nesting",
         std::string(100000, '[') + std::string(100000, ']'),
         {},
         Thrown::JsonTypeError,
         "with array"},
        {"truncated", R"({"states": [)", {}, Thrown::JsonParseError, "parse error"},
    };
    for (const StatesCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        yiv::AnimationStates states;
        const Outcome outcome = capture([&] { states = parseStates(c.document); });
        ASSERT_EQ(outcome.thrown, c.thrown) << outcome.text;
        if (c.thrown != Thrown::Nothing)
        {
            EXPECT_NE(outcome.text.find(c.textPart), std::string::npos) << outcome.text;
            continue;
        }
        ASSERT_EQ(states.size(), c.states.size());
        // at throws if an expected name is missing, and gtest reports that as a failure.
        for (const auto& [name, frames] : c.states)
            EXPECT_EQ(states.at(name).frames, frames) << name;
    }
}

// The kept frames total 1 + 1048575 = 1048576, so reaching the limit exactly is allowed.
TEST(AnimationStatesFile, LaterStatesOfANameCostNothingTowardsTheLimit)
{
    // Counted, the second "a" would take the file past the limit.
    const yiv::AnimationStates states =
        parseStates(R"({"defaults": {"frame": {"width": 1, "height": 1}}, "states": [
              {"name": "a", "bounds": {"left": 0, "top": 0, "width": 1, "height": 1}},
              {"name": "a", "bounds": {"left": 0, "top": 0, "width": 1048576, "height": 1}},
              {"name": "b", "bounds": {"left": 0, "top": 0, "width": 1048575, "height": 1}}]})");
    EXPECT_EQ(states.at("a").frames.size(), 1u);
    EXPECT_EQ(states.at("b").frames.size(), 1048575u);
}

// Each ofstream is a temporary, so it is flushed and closed at the end of its statement, before
// the loader reads the file. A missing file and a directory passed as the animation file each
// throw std::runtime_error.
TEST(JsonLoader, ReadsFilesAndReportsOnesItCannotOpen)
{
    const hedtest::TempDir dir;
    std::ofstream(dir.path() / "sheet.png.clip") << "{" + frame16 + bounds64x32 + "}";
    std::ofstream(dir.path() / "sheet.anim")
        << R"({"states": [{"name": "all", "frame": {"width": 16, "height": 16}, )" + bounds64x32 + "}]}";

    yiv::JsonLoader loader;
    EXPECT_EQ(loader.readClip(dir.path() / "sheet.png.clip").frames, eightOf16);
    EXPECT_EQ(loader.readAnimationStates(dir.path() / "sheet.anim").at("all").frames, eightOf16);
    EXPECT_THROW(loader.readClip(dir.path() / "missing.clip"), std::runtime_error);
    EXPECT_THROW(loader.readAnimationStates(dir.path()), std::runtime_error);
}

// One of the two bytes is read first, leaving the stream short. The test expects the reader's own
// yiv::Exception message, not a JSON parse error.
TEST(JsonLoader, UnreadableStreamThrowsTheReadersMessage)
{
    sf::MemoryInputStream stream;
    stream.open("{}", 2);
    char skipped;
    stream.read(&skipped, 1);
    const Outcome outcome = capture([&] { yiv::JsonLoader::parseClip(stream); });
    EXPECT_EQ(outcome.thrown, Thrown::YivException);
    EXPECT_TRUE(outcome.text.starts_with("Error message: Could not read requested amount of bytes"))
        << outcome.text;
}
