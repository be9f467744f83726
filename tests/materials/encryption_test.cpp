#include "materials/encryption.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

namespace {

using namespace std::string_literals;

TEST(ToBinaryString, GivesTheDigitsWithoutLeadingZeros)
{
    EXPECT_EQ(ToBinaryString(0), "");
    EXPECT_EQ(ToBinaryString(1), "1");
    EXPECT_EQ(ToBinaryString(2), "10");
    EXPECT_EQ(ToBinaryString(165), "10100101");
    EXPECT_EQ(ToBinaryString(255), "11111111");
    EXPECT_EQ(ToBinaryString(256), "100000000");
    EXPECT_EQ(ToBinaryString(std::ldexp(1.0, 60) + std::ldexp(1.0, 10)),
              "1" + std::string(49, '0') + "1" + std::string(10, '0'));
}

TEST(ToBinaryString, GivesNothingForWhatIsNoWholeNumberAboveZero)
{
    EXPECT_EQ(ToBinaryString(-3), "");
    EXPECT_EQ(ToBinaryString(std::nan("")), "");
    EXPECT_EQ(ToBinaryString(INFINITY), "");
}

struct LineCase {
    const char* what;
    std::string line;
    std::string record;
};

// Names the case in test lists and failure messages.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.what;
}

class DecodeLineTest : public testing::TestWithParam<LineCase> {};

// The lines are worked out by hand with the key ABCDEFGH (codes 65 to 72):
// "T" (84) at an odd place is 0x95 - 65, "S" (83) at an even one 0x11 + 66.
TEST_P(DecodeLineTest, GivesTheRecord)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(DecodeLine(c.line), c.record) << c.what;
    EXPECT_EQ(DecodeWellFormedLine(c.line), c.record) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, DecodeLineTest,
    testing::Values(LineCase{"empty line", "", ""},
                    LineCase{"key alone, empty body", "00ABCDEFGH", ""},
                    LineCase{"pattern 00000000: the key is the last eight in order",
                             "009511ABCDEFGH", "TS"},
                    LineCase{"pattern 11111111: the key is the eight after the selector reversed",
                             "FFHGFEDCBA9511", "TS"},
                    LineCase{"pattern 10100101: positions 8 6 3 1 in front, 2 4 5 7 behind",
                             "A5HFCA9511BDEG", "TS"},
                    LineCase{"lower-case selector", "a5HFCA9511BDEG", "TS"},
                    LineCase{"key used 1 to 8 then 1 again, subtract and add alternating",
                             "009511970F990D9B0B9511ABCDEFGH", "TSTSTSTSTS"},
                    LineCase{"wrap: -1 gives 254, 256 gives 1", "0040BEABCDEFGH", "\xFE\x01"},
                    LineCase{"lower-case body digits", "0040beABCDEFGH", "\xFE\x01"},
                    LineCase{"0 and 255 stay", "0041BDABCDEFGH", "\x00\xFF"s},
                    LineCase{"semicolons and blanks in the key", "003BDF; ; ; ; ", "\x00\xFF"s}));

class MalformedLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(MalformedLineTest, IsToldFromAnEmptyLine)
{
    const LineCase& c = GetParam();
    EXPECT_FALSE(DecodeWellFormedLine(c.line).has_value()) << c.what;
    EXPECT_EQ(DecodeLine(c.line), "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedLineTest,
                         testing::Values(LineCase{"one character", "0", ""},
                                         LineCase{"nine characters", "00ABCDEFG", ""},
                                         LineCase{"selector not hexadecimal", "G0ABCDEFGH", ""},
                                         LineCase{"blank in the selector", " 0ABCDEFGH", ""},
                                         LineCase{"body of odd length", "00ABCDEFGH9", ""},
                                         LineCase{"body pair not hexadecimal", "009ZABCDEFGH", ""},
                                         LineCase{"sign in a body pair", "00-1ABCDEFGH", ""},
                                         LineCase{"bad pair after good ones", "009511ZZABCDEFGH",
                                                  ""}));

TEST(EncodeLine, LaysTheKeyOutAsTheSelectorSays)
{
    EXPECT_EQ(EncodeLine("TS", 0x00, "ABCDEFGH"), "009511ABCDEFGH");
    EXPECT_EQ(EncodeLine("TS", 0xFF, "ABCDEFGH"), "FFHGFEDCBA9511");
    EXPECT_EQ(EncodeLine("TS", 0xA5, "ABCDEFGH"), "A5HFCA9511BDEG");
}

TEST(EncodeLine, EveryCodeFrom1To254ComesBackUnderEverySelector)
{
    std::string record;
    for (int code = 1; code <= 254; ++code)
        record.push_back(static_cast<char>(code));
    for (int selector = 0; selector <= 255; ++selector) {
        const auto line = EncodeLine(record, static_cast<std::uint8_t>(selector), "!~Qz09#;");
        ASSERT_TRUE(line.has_value()) << selector;
        EXPECT_EQ(DecodeLine(*line), record) << selector;
    }
}

TEST(EncodeLine, RefusesWhatTheWrapCannotReach)
{
    // Subtracting places cannot give 255, adding places cannot give 0.
    EXPECT_FALSE(EncodeLine("\xFF", 0x12, "ABCDEFGH").has_value());
    EXPECT_FALSE(EncodeLine("a\x00"s, 0x12, "ABCDEFGH").has_value());
    EXPECT_EQ(DecodeLine(EncodeLine("a\xFF", 0x12, "ABCDEFGH").value()), "a\xFF");
    EXPECT_EQ(DecodeLine(EncodeLine("\x00"s, 0x12, "ABCDEFGH").value()), "\x00"s);
    EXPECT_FALSE(EncodeLine("TS", 0x00, "ABCDEFG").has_value());
}

} // namespace
