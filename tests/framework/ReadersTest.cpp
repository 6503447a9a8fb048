/*
 * Tests the file and stream readers. readFileToString and readTextFile must hand back the stored
 * bytes unchanged, or an Error instead of a throw. readStreamToString gives a separate message for
 * a failed size, a failed read and a short read. openFileInputStream throws when the file cannot
 * be opened. ScriptedStream fakes the size and read results without a file.
 */
#include "framework/Readers.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace
{

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Binary mode writes CR LF pairs and NULs exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A stream that reports whatever size and read count it is told to.
class ScriptedStream : public sf::InputStream
{
public:
    ScriptedStream(sf::Int64 size, sf::Int64 readResult) : size(size), readResult(readResult) {}

    // Fills at most min(readResult, requested) bytes but returns readResult as it stands, so a
    // count of 5 for a 4-byte request can be reported without writing past the buffer.
    sf::Int64 read(void* data, sf::Int64 requested) override
    {
        if (readResult > 0)
            std::fill_n(static_cast<char*>(data), std::min(readResult, requested), 'x');
        return readResult;
    }
    // Seeking always fails and tell always reports 0, so no reader under test can rely on
    // rewinding.
    sf::Int64 seek(sf::Int64) override { return -1; }
    sf::Int64 tell() override { return 0; }
    sf::Int64 getSize() override { return size; }

private:
    sf::Int64 size;
    sf::Int64 readResult;
};

} // namespace

TEST(Readers, BothFileReadersReturnTheStoredBytes)
{
    const hedtest::TempDir dir;
    // Embedded NULs and CR LF pairs must survive untouched.
    for (const std::string& bytes :
         {std::string(), std::string("{\r\n  \"a\": 1\r\n}\r\n"), std::string("a\0b\xff", 4)})
    {
        writeBytes(dir.path() / "f.json", bytes);
        EXPECT_EQ(yiv::readFileToString(dir.path() / "f.json").value(), bytes);
        EXPECT_EQ(yiv::readTextFile(dir.path() / "f.json").value(), bytes);
    }
}

TEST(Readers, MissingFileOrFolderIsAnErrorNotAThrow)
{
    const hedtest::TempDir dir;
    // The folder itself is opened as a file too, and it must fail like a missing file.
    for (const std::filesystem::path& path : {dir.path() / "missing.json", dir.path()})
    {
        const auto bytes = yiv::readFileToString(path);
        ASSERT_FALSE(bytes.has_value());
        // readFileToString's message is checked word for word; readTextFile's message only has to
        // name the path.
        EXPECT_EQ(bytes.error().message, "Could not open file '" + path.string() +
                                             "' for reading: Failed to open file input stream");

        const auto text = yiv::readTextFile(path);
        ASSERT_FALSE(text.has_value());
        EXPECT_NE(text.error().message.find(path.string()), std::string::npos) << text.error().message;
    }
}

TEST(Readers, StreamFailuresHaveTheirOwnMessages)
{
    struct Case
    {
        sf::Int64 size;
        sf::Int64 readResult;
        const char* message;
    };
    // A size of -1 gives the size error and a read of -1 gives the reading error. Reads of 3 and
    // of 5 against a size of 4 both give the short-read message, so any count other than the size
    // is refused.
    for (const Case& c : {Case{-1, 0, "Cannot get stream size"}, Case{4, -1, "Error while reading stream"},
                          Case{4, 3, "Could not read requested amount of bytes"},
                          Case{4, 5, "Could not read requested amount of bytes"}})
    {
        ScriptedStream stream(c.size, c.readResult);
        const auto result = yiv::readStreamToString(stream);
        ASSERT_FALSE(result.has_value()) << c.message;
        EXPECT_EQ(result.error().message, c.message);
    }
    // Size and read count agree at 3, so three filled bytes come back.
    ScriptedStream whole(3, 3);
    EXPECT_EQ(yiv::readStreamToString(whole).value(), "xxx");
}

TEST(Readers, StreamIsReadFromWhereItStandsNotRewound)
{
    const hedtest::TempDir dir;
    writeBytes(dir.path() / "f.clip", "0123456789");
    sf::FileInputStream stream;
    yiv::openFileInputStream(stream, dir.path() / "f.clip");
    char skipped[4];
    // After 4 of the 10 bytes are consumed, only 6 remain while the size still says 10, so the
    // read comes up short; this shows the stream is not rewound.
    ASSERT_EQ(stream.read(skipped, 4), 4);
    const auto result = yiv::readStreamToString(stream);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().message, "Could not read requested amount of bytes");
}

TEST(Readers, OpenFileInputStreamThrowsForMissingFile)
{
    sf::FileInputStream stream;
    EXPECT_THROW(yiv::openFileInputStream(stream, "/nonexistent/x.clip"), std::runtime_error);
}
