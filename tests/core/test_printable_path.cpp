// Paths in messages: nothing in a file name may reach the terminal as a control.

#include <gtest/gtest.h>

#include <string>

#include "platform/FileOutput.h"
#include "platform/PrintablePath.h"

namespace nyanso {
namespace {

// One case: the suffix for the test name, the raw path, and the exact text PrintablePath must
// produce.
struct PrintableCase {
    const char* name;
    std::string path;
    std::string shown;
};

class PrintablePathTest : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintablePathTest, ShowsThePathWithItsControlsEscaped) {
    EXPECT_EQ(PrintablePath(GetParam().path), GetParam().shown);
}

using namespace std::string_literals;

// Valid UTF-8 and printable ASCII pass through unchanged. \n, \r and \t become letter escapes and
// ESC becomes \e. Other controls, DEL, the two-byte C1 introducer, surrogates and malformed bytes
// become uppercase \xHH per byte. The backslash is doubled so an escape can't be forged. The s
// suffix keeps the embedded NUL, which a plain literal would end at.
INSTANTIATE_TEST_SUITE_P(
    Paths, PrintablePathTest,
    ::testing::Values(
        PrintableCase{"PlainPathUnchanged", "/home/me/a b.png", "/home/me/a b.png"},
        PrintableCase{"LettersBeyondAsciiUnchanged", "/tmp/blå-äpple-日本.png",
                      "/tmp/blå-äpple-日本.png"},
        PrintableCase{"LineBreaksAndTabs", "a\nb\r\tc", "a\\nb\\r\\tc"},
        PrintableCase{"EscapeSequence", "\x1b]0;title\x07x.png", "\\e]0;title\\x07x.png"},
        PrintableCase{"NulAndDelete", "a\0b\x7f"s, "a\\x00b\\x7F"},
        PrintableCase{"BackslashDoubledSoThatEscapesAreUnambiguous", "a\\nb", "a\\\\nb"},
        PrintableCase{"EightBitControlSequenceIntroducer",
                      "a\xc2\x9b"
                      "31mb",
                      "a\\xC2\\x9B31mb"},
        PrintableCase{"BytesThatAreNotUtf8", "a\xff\xc3(b\xe2\x82", "a\\xFF\\xC3(b\\xE2\\x82"},
        PrintableCase{"EncodedSurrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

// Built from errno 2 and a path containing a line break: what() joins the system's message with
// the escaped path, while path() returns the raw path.
TEST(FileErrorTest, TheMessageEscapesThePathAndPathAnswersItAsGiven) {
    const FileError error(2, "/tmp/a\nb.png");
    EXPECT_STREQ(error.what(), "No such file or directory: /tmp/a\\nb.png");
    EXPECT_EQ(error.path(), "/tmp/a\nb.png");
}

}  // namespace
}  // namespace nyanso
